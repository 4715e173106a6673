#pragma once

#include "Erro.h"

class QSqlError;

namespace db {

enum class Motor;

// The database interface's numbers beyond those the handlers tell apart
// (ErroNumero), in the same numbering.
namespace ErroAdo {
constexpr int32_t ProvedorNaoEncontrado = ErroNumero::hr(0x800A0E7A);
constexpr int32_t NaoAtualizavel = 3251;
constexpr int32_t ErroNoComando = ErroNumero::hr(0x80040E14);
constexpr int32_t ParametroSemValor = ErroNumero::hr(0x80040E10);
constexpr int32_t LinhaNaoLocalizada = ErroNumero::hr(0x80040E38);
constexpr int32_t SemTransacao = ErroNumero::hr(0x8004D00E);
constexpr int32_t TransacaoJaAtiva = ErroNumero::hr(0x8004D013);
// The transaction ended without a commit: the link to the server fell under it.
constexpr int32_t TransacaoPerdida = ErroNumero::hr(0x8004D019);
}  // namespace ErroAdo

// Turns the engines' failures into the numbered errors the handlers tell
// apart, the same whichever engine failed.
class MapaErros {
public:
    // A statement's failure: integrity violations 0x80040E2F, lost connection,
    // I/O and waits past the time-out 0x80004005, anything else 0x80040E14.
    // The description is oQue, ": " and the engine's message, or for the
    // driver's statements crossed between server sessions why a pooler
    // does that (foraDoModoDeSessao), and for a wait the server gave up (its
    // time-out, a lock not available, a deadlock) the other computer's hold.
    static Erro daInstrucao(const QSqlError& erro, Motor motor, const QString& oQue, const QString& fonte);
    // A failed open: refused logins 0x80040E4D, anything else 0x80004005.
    static Erro daAbertura(const QSqlError& erro, const QString& oQue, const QString& fonte);

    // The numbered error of a class of failure.
    static int32_t numeroDaInstrucao(const QSqlError& erro, Motor motor);
    static int32_t numeroDaAbertura(const QSqlError& erro);

    // Whether a statement's failure means the link to the server is gone
    // (server stopped, socket closed, backend terminated): nothing more can
    // run on that connection. An embedded engine has no link to lose.
    static bool conexaoPerdida(const QSqlError& erro, Motor motor);

    // Whether a prepared statement failed only because the table changed
    // under it since it was prepared (PostgreSQL's "cached plan must not
    // change result type", SQLite's SCHEMA, or the AUTH of SessaoSQLite's
    // refusal to compile a kept statement again): prepared again, it can run.
    static bool planoObsoleto(const QSqlError& erro, Motor motor);

    // Whether the failure is of a kind at which the engine may undo the
    // whole transaction (SQLite's FULL, IOERR, BUSY, NOMEM, INTERRUPT); the
    // server never does: it keeps the failed transaction open.
    static bool desfazATransacao(const QSqlError& erro, Motor motor);

    // Whether a kept statement failed because the server let go of it
    // (PostgreSQL's 26000, after a DEALLOCATE or DISCARD ALL).
    static bool instrucaoSolta(const QSqlError& erro, Motor motor);

    // Why a server session a pooler hands between clients as another left
    // it is not used (a transaction or statement mode, or a session mode
    // without DISCARD ALL between clients), and how to run it instead.
    static QString foraDoModoDeSessao();

    // The source of a login refused for a server older than the oldest the
    // station runs on: a caller that reads the server's list of databases
    // tells that refusal rather than trying the station's database next.
    static QString fonteDaVersaoDoServidor();
    // The source of an open a pooler took but no server session answered in
    // the connect time-out (a full pool).
    static QString fonteDoPoolSemSessao();
    // The source of the open refused because the session's search path
    // finds a version() of another schema before pg_catalog's, which the
    // driver would misread (through a pooler, which drops the login's
    // options).
    static QString fonteDoCaminhoSombreado();
    // Whether a statement failed as the driver's prepared statements do on
    // such a session: another client's of the same name there, or its own
    // left on another server session (PostgreSQL's 42P05, 26000).
    static bool preparadaDeOutraSessao(const QSqlError& erro, Motor motor);

    // The engine's own text, on one line.
    static QString mensagem(const QSqlError& erro);

    // Runs f; a failure raised without a source (a value conversion) gets
    // the layer's member as its source.
    template <class F> static auto comFonte(const QString& fonte, F&& f) -> decltype(f())
    {
        try {
            return f();
        } catch (Erro& e) {
            if (e.fonte().isEmpty())
                e.setFonte(fonte);
            throw;
        }
    }
};

}  // namespace db
