#pragma once

#include "BancoDeTeste.h"
#include "CaixaMensagemRoteirizada.h"

#include <QString>

class VOSistema;

namespace teste {

// A station's database on the PostgreSQL server under test and a login of
// its own that was given no grant on the station's tables, as an
// administrator makes a computer's login and forgets the grant: the box a
// program's start shows on it. The login is dropped at the end.
class EstacaoSemPermissao {
public:
    EstacaoSemPermissao();
    ~EstacaoSemPermissao();
    EstacaoSemPermissao(const EstacaoSemPermissao&) = delete;
    EstacaoSemPermissao& operator=(const EstacaoSemPermissao&) = delete;

    // The failure's text when the station or the login could not be made;
    // empty when both were.
    const QString& falha() const { return m_falha; }
    QString servidor() const { return m_banco.servidor(); }
    // The settings, current and default server, pointed at the station
    // with the login.
    void apontar(VOSistema& vo) const;
    // The box a start shows before its question.
    CaixaMensagemRoteirizada::Caixa aviso() const;

private:
    BancoDeTeste m_banco;
    QString m_papel;
    QString m_falha;
};

}  // namespace teste
