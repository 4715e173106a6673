#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class Variant;

namespace db {

class Sessao;

enum class Motor { SQLite, PostgreSQL };

// ADO's object states.
constexpr int adStateClosed = 0;
constexpr int adStateOpen = 1;

// The stand-in of an ADO connection: SQLite on the engine's own calls,
// PostgreSQL over Qt's driver. The connection string names
// the engine:
//   Provider=SQLite;Data Source=<file>;   (an existing file: see criarBancoSQLite)
//   Provider=PostgreSQL;Data Source=<host>[:port|,port];Initial Catalog=<db>;User ID=<u>;Password=<p>;
// Keys are case-insensitive; a value may be quoted with " or ' (doubled
// inside) when it holds ';'. Failures raise Erro with the numbers the
// handlers tell apart (ErroNumero, ErroAdo: 0x80004005 cannot connect,
// 0x80040E4D login failure, 0x80040E2F integrity, 3704/3705/3709 ...).
//
// When the link to the engine falls (server stopped, backend terminated) the
// statement that meets it fails with the engine's words and the connection
// turns closed, so Open connects again. Later uses before that fail with 3709
// and the same words. A transaction running then is lost: its statements,
// CommitTrans and Open fail with ErroAdo::TransacaoPerdida until
// RollbackTrans ends it, so none of its work goes on in autocommit.
//
// The connection owns its transactions: a text that would begin, commit or
// roll one back (or on SQLite open one by a SAVEPOINT), or a COPY from or to
// the program, is refused by name before anything of it is sent; and after
// every statement the engine's own transaction state must be the
// connection's, else the statement fails and the engine is put back.
//
// A connection closed with no transaction running leaves its session for the
// next open of the same file or server (see ReservaSQLite and
// ReservaPostgreSQL). A server session taken so whose link fell while it
// waited logs in anew for the first statement: one that writes nothing (a
// BeginTrans, a query) is run again after the fall; before one that writes,
// a round trip proves the link, so a write is never sent twice.
class Connection {
public:
    Connection();
    virtual ~Connection();  // closes, rolling back an open transaction
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QString ConnectionString() const;
    void setConnectionString(const QString& texto);  // 3705 while open
    int ConnectionTimeout() const;                   // seconds, 15 by default
    void setConnectionTimeout(int segundos);         // 3705 while open
    int CommandTimeout() const;                      // seconds, 30 by default
    void setCommandTimeout(int segundos);

    int State() const;  // closed also once the link fell
    void Open();
    void Close();  // refused (3246) while a transaction runs
    // Closes as Close does, but a server's session is not kept: the next Open
    // logs in anew. An SQLite handle, with no login or server process to
    // renew, goes to its reserve as at any close.
    void fecharDeVez();

    // Flat transactions: SQLite begins IMMEDIATE; on PostgreSQL each statement
    // inside runs under a savepoint, so a failed one leaves the rest usable.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool emTransacao() const;

    // Runs one statement; a text of several is split as its engine reads it
    // and run statement by statement, the first failure stopping the rest and
    // naming the failed one's place in the text (those before it ran).
    void Execute(const QString& sql);
    // The same, counting in RecordsAffected the rows its statements touched.
    void Execute(const QString& sql, int& RecordsAffected);
    // Runs the statements as one text, in one round trip on a server: whole
    // or not at all (the server runs a text as one transaction, or inside
    // one under the statement's savepoint; SQLite under a savepoint of its
    // own), the first failure raised naming its statement and its place.
    void executarJuntas(const QStringList& instrucoes);

    Motor motor() const;

    // An empty SQLite database made at the path, where there is no file:
    // only what prepares a new database calls it, since an open never makes
    // one. A failure raises 0x80004005 naming the path.
    static void criarBancoSQLite(const QString& arquivo);
    // Whether the SQLite file was born a station's (criarBancoSQLite's
    // mark), read without opening it.
    static bool bancoSQLiteNasceuDaEstacao(const QString& arquivo);

#ifdef VEXO_PONTOS_DE_PARADA
    // Test builds only: Sessao::executarForaDaCamada on the open session.
    void executarForaDaCamada(const QString& sql);
#endif

protected:
    // Opening the engine's connection; tests override it to inject failures.
    virtual void abrirNativo();

private:
    // The session, null while closed, lost once its link fell; record sets
    // keep a weak reference.
    std::shared_ptr<Sessao> sessao() const;
    bool aberta() const;
    std::shared_ptr<Sessao> sessaoAberta(const QString& fonte) const;  // 3704 while closed
    void fechar(bool guardar);

    friend class Recordset;
    friend class Command;
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace db
