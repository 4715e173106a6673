#pragma once

#include "BancoDeTeste.h"
#include "CaixaMensagemRoteirizada.h"
#include "LoginSemAcesso.h"

#include <QString>
#include <functional>

class VOSistema;

namespace teste {

// A station's database on the PostgreSQL server under test and a login of
// its own, set up by the administrator as a case of LoginSemAcesso says: the
// station prepared by its owner in the owner's schema, the login given what
// the case gives it. The box a program's start shows on it. The roles are
// dropped at the end.
class EstacaoSemPermissao {
public:
    explicit EstacaoSemPermissao(const LoginSemAcesso& caso);
    ~EstacaoSemPermissao();
    EstacaoSemPermissao(const EstacaoSemPermissao&) = delete;
    EstacaoSemPermissao& operator=(const EstacaoSemPermissao&) = delete;

    // The failure's text when the station or the roles could not be made;
    // empty when they were.
    const QString& falha() const { return m_falha; }
    QString servidor() const { return m_banco.servidor(); }
    // The settings, current and default server, pointed at the station
    // with the login.
    void apontar(VOSistema& vo) const;
    // The box a start shows before its question.
    CaixaMensagemRoteirizada::Caixa aviso() const;
    // What the box says the administrator runs, run as the superuser in the
    // database; kept sessions are logged out first, so a start logs in anew.
    void resolver() const;
    // The relations of every schema of the database, as the superuser counts them.
    int relacoes() const;

    // A program's start on the station: its settings pointed at it, the
    // question for another source it asks, the start itself (checking how
    // it ended) and the log it wrote.
    struct Partida {
        std::function<void(const EstacaoSemPermissao&)> apontarNa;
        std::function<CaixaMensagemRoteirizada::Caixa(const QString& servidor)> pergunta;
        std::function<void()> iniciar;
        std::function<QString()> log;
    };
    // That start, the box answered OK and the question No: no box left
    // waiting, the database holding what it held and the box's words in
    // the log. Failures are the test's.
    void recusada(CaixaMensagemRoteirizada& caixas, const Partida& partida) const;
    // That start once the administrator ran what the box says, on a
    // database whose catalogue the login may not read (pg_namespace taken from
    // PUBLIC): the station check fails on a database that opened. Its box
    // says so in the program's words, answered OK, and the question No:
    // the database holding what it held, the server's words in the log
    // alone.
    void conferenciaFalha(CaixaMensagemRoteirizada& caixas, const Partida& partida) const;

private:
    const LoginSemAcesso& m_caso;
    BancoDeTeste m_banco;
    LoginSemAcesso::Nomes m_nomes;
    QString m_falha;
};

}  // namespace teste
