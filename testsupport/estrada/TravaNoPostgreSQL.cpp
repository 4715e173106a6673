/*
 * Holds a write or a DDL command halfway by pairing an exclusive advisory lock, kept on a private
 * connection, with a trigger that asks for the same lock in shared mode. Both constructors go
 * through prender() first, which opens the connection, picks the key and takes the lock, and only
 * then install the function and its trigger. The query methods watch the server's lock and session
 * tables over that same connection while the other session waits. soltar() lets the held work go
 * on, and the destructor releases before it drops the function.
 */
#include "TravaNoPostgreSQL.h"

#include "BancoDeTeste.h"
#include "Connection.h"
#include "DialetoSql.h"
#include "EsperaComPrazo.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>

namespace teste {

namespace {
// Incremented once per object, so connection name, function name and key differ between objects of
// one process.
std::atomic<int> travas{0};
constexpr qint64 ChaveBase = 6300630000;
}

TravaNoPostgreSQL::TravaNoPostgreSQL(const BancoDeTeste& banco, const QString& tabela, const QString& quando)
{
    // The chain stops at its first failure, with the reason left in m_erro. The lock is taken
    // before the trigger exists, so no write can fire the trigger and pass while the lock is still
    // free. The trigger asks for it in shared mode, so writes let through later do not hold each
    // other up.
    prender(banco)
        && executar(QStringLiteral("CREATE FUNCTION %1() RETURNS trigger AS $$ BEGIN PERFORM "
                                   "pg_advisory_xact_lock_shared(%2); RETURN NEW; END $$ LANGUAGE plpgsql")
                        .arg(m_nome)
                        .arg(m_chave))
        && executar(QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT OR UPDATE ON %2 FOR EACH ROW WHEN (%3) "
                                   "EXECUTE FUNCTION %1()")
                        .arg(m_nome, tabela, quando));
}

TravaNoPostgreSQL::TravaNoPostgreSQL(const BancoDeTeste& banco, const ComandoDDL& comando)
{
    // The command's objects are named with their schema, in lower case.
    prender(banco)
        && executar(QStringLiteral("CREATE FUNCTION %1() RETURNS event_trigger AS $$ BEGIN IF EXISTS (SELECT 1 FROM "
                                   "pg_event_trigger_ddl_commands() WHERE object_identity = current_schema() || '.' || "
                                   "lower(%3)) THEN PERFORM pg_advisory_xact_lock_shared(%2); END IF; END $$ "
                                   "LANGUAGE plpgsql")
                        .arg(m_nome)
                        .arg(m_chave)
                        .arg(DialetoSql::de(db::Motor::PostgreSQL).text(comando.objeto)))
        && executar(QStringLiteral("CREATE EVENT TRIGGER %1 ON ddl_command_end WHEN TAG IN (%2) EXECUTE FUNCTION %1()")
                        .arg(m_nome, DialetoSql::de(db::Motor::PostgreSQL).text(comando.etiqueta)));
}

bool TravaNoPostgreSQL::prender(const BancoDeTeste& banco)
{
    // For process 1234 and the second object, n is 2 and the key is 6300630000 + 1234000 + 2 =
    // 6301864002.
    const int n = ++travas;
    m_conexao = QStringLiteral("trava%1").arg(n);
    m_nome = QStringLiteral("vexo_trava_%1").arg(n);
    // Keyed by the process too: no two tests side by side share a key.
    m_chave = ChaveBase + QCoreApplication::applicationPid() * 1000 + n;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_conexao);
    const QString servidor = banco.servidor();
    // The server comes as host:port, so "localhost:5433" gives the host "localhost" and the port
    // 5433.
    db.setHostName(servidor.section(QLatin1Char(':'), 0, 0));
    db.setPort(servidor.section(QLatin1Char(':'), 1).toInt());
    db.setDatabaseName(banco.nomeBanco());
    db.setUserName(banco.usuario());
    db.setPassword(banco.senha());
    if (!db.open()) {
        m_erro = db.lastError().text();
        return false;
    }
    // A session lock, not a transaction one: in autocommit a transaction's lock would be gone as
    // soon as this SELECT ended.
    m_presa = executar(QStringLiteral("SELECT pg_advisory_lock(%1)").arg(m_chave));
    return m_presa;
}

TravaNoPostgreSQL::~TravaNoPostgreSQL()
{
    {
        // The inner block ends this handle's life before removeDatabase(), which Qt requires to
        // have no handle of the connection left in use.
        QSqlDatabase db = QSqlDatabase::database(m_conexao, false);
        if (db.isOpen()) {
            // Freed before the drop: a held write keeps its table locked, so dropping the trigger
            // would wait on that write while it waits on this session. CASCADE takes the trigger
            // along with its function.
            soltar();
            QSqlQuery(db).exec(QStringLiteral("DROP FUNCTION IF EXISTS %1() CASCADE").arg(m_nome));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_conexao);
}

bool TravaNoPostgreSQL::executar(const QString& sql)
{
    QSqlQuery q(QSqlDatabase::database(m_conexao, false));
    if (q.exec(sql))
        return true;
    // A later success does not clear the reason, so ativa() stays false after one failure.
    m_erro = q.lastError().text() + QStringLiteral("\n") + sql;
    return false;
}

int TravaNoPostgreSQL::sessaoEsperando()
{
    QSqlQuery q(QSqlDatabase::database(m_conexao, false));
    // A bigint key is kept as its high and low 32 bits.
    q.exec(QStringLiteral("SELECT pid FROM pg_locks WHERE locktype = 'advisory' AND NOT granted AND "
                          "database = (SELECT oid FROM pg_database WHERE datname = current_database()) AND "
                          "((classid::bigint << 32) | objid::bigint) = %1")
               .arg(m_chave));
    // A failed query also gives 0, the same as nobody waiting.
    return q.next() ? q.value(0).toInt() : 0;
}

int TravaNoPostgreSQL::linhasPresas(const QString& tabela, const QString& onde)
{
    // The rows it can lock at once are the free ones; in autocommit, freed again at the statement's end.
    QSqlQuery q(QSqlDatabase::database(m_conexao, false));
    // With 5 rows selected and 2 locked elsewhere, the inner query can lock 3, and 5 - 3 gives 2.
    // A row inserted by a transaction still open is invisible to both counts, so it is not
    // included.
    q.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM %1 WHERE %2) - (SELECT COUNT(*) FROM (SELECT 1 FROM %1 WHERE "
                          "%2 FOR UPDATE SKIP LOCKED) AS livres)")
               .arg(tabela, onde));
    return q.next() ? q.value(0).toInt() : -1;
}

int TravaNoPostgreSQL::outrasSessoesEsperando()
{
    QSqlQuery q(QSqlDatabase::database(m_conexao, false));
    // A row's or a transaction's lock names no database: the waiting session's does.
    q.exec(QStringLiteral("SELECT COUNT(DISTINCT L.pid) FROM pg_locks L INNER JOIN pg_stat_activity A ON A.pid = L.pid "
                          "WHERE NOT L.granted AND A.datname = current_database() AND NOT (L.locktype = 'advisory' "
                          "AND ((L.classid::bigint << 32) | L.objid::bigint) = %1)")
               .arg(m_chave));
    return q.next() ? q.value(0).toInt() : 0;
}

void TravaNoPostgreSQL::soltar()
{
    // The flag makes a second call harmless, as when the destructor follows a test that already
    // released.
    if (m_presa)
        executar(QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(m_chave));
    m_presa = false;
}

bool TravaNoPostgreSQL::esperarFimDaSessao(int pid, int prazoMs)
{
    return esperarAte([&] {
        QSqlQuery q(QSqlDatabase::database(m_conexao, false));
        q.exec(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1").arg(pid));
        // A query that fails reads as a session still alive, so the wait goes on to its deadline.
        return q.next() && q.value(0).toInt() == 0;
    }, prazoMs);
}

}  // namespace teste
