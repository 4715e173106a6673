#pragma once

#include "BancoDeTeste.h"
#include "CaixaMensagemRoteirizada.h"

#include <functional>

class VOSistema;

namespace db {
class Connection;
}  // namespace db

namespace teste {

// A second database of the engine under test holding none of the system's
// tables, as a server's database made but never prepared: the box a
// program's start shows on it, and its preparation done meanwhile, as the
// command that prepares it would.
class BancoVazio {
public:
    bool disponivel() const { return m_banco.disponivel(); }
    QString servidor() const { return m_banco.servidor(); }
    // The settings, current and default server, pointed at it.
    void apontar(VOSistema& vo) const;
    // The box a start shows before its question.
    CaixaMensagemRoteirizada::Caixa aviso() const;
    // The catalogue's tables made, then the program's own rows.
    void preparar(const std::function<void(db::Connection&)>& linhas = {}) const;

private:
    BancoDeTeste m_banco;
};

}  // namespace teste
