#pragma once

#include "BancoDeTeste.h"
#include "CaixaMensagemRoteirizada.h"
#include "PgBouncerTemporario.h"

#include <QString>
#include <functional>

class VOSistema;

namespace teste {

// A station's database on the PostgreSQL server under test whose login's
// role path (sombra, pg_catalog, public) finds a version() of schema sombra
// that answers an old server, reached through a pgbouncer of the test's in
// session mode, which drops the login's options: every open is refused.
// The role's path and the function are taken away at the end.
class VersaoSombreadaNoPooler {
public:
    // `banco` holds the station in public.
    explicit VersaoSombreadaNoPooler(const BancoDeTeste& banco);
    ~VersaoSombreadaNoPooler();
    VersaoSombreadaNoPooler(const VersaoSombreadaNoPooler&) = delete;
    VersaoSombreadaNoPooler& operator=(const VersaoSombreadaNoPooler&) = delete;

    // Why it could not be set up; empty when it was.
    const QString& falha() const { return m_falha; }
    QString servidor() const { return m_pooler.servidor(); }
    // The settings, current and default server, pointed at the pooler.
    void apontar(VOSistema& vo) const;
    // The box a start shows before its question: the layer's words.
    CaixaMensagemRoteirizada::Caixa aviso() const;

    // A program's start on it: the question for another source it asks,
    // the start itself (checking how it ended) and the log it wrote.
    struct Partida {
        std::function<CaixaMensagemRoteirizada::Caixa(const QString& servidor)> pergunta;
        std::function<void()> iniciar;
        std::function<QString()> log;
    };
    // That start, the box answered OK and the question No: no box left
    // waiting, the box's words in the log. Failures are the test's.
    void recusada(CaixaMensagemRoteirizada& caixas, const Partida& partida) const;

private:
    QString padraoDoPapel() const;

    const BancoDeTeste& m_banco;
    PgBouncerTemporario m_pooler;
    QString m_falha;
};

}  // namespace teste
