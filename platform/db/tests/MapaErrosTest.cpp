#include "Connection.h"
#include "MapaErros.h"

#include <QSqlError>
#include <gtest/gtest.h>

using namespace db;

// Only a fallen link may close a connection: a statement cancelled by its
// time-out, a deadlock or a refused key leave the connection and its
// transaction usable.
TEST(MapaErros, ConexaoPerdidaSoQuandoALigacaoCaiu)
{
    struct Caso {
        const char* sqlstate;
        const char* textoDoServidor;
        const char* textoDoDriver;
        bool perdida;
    };
    const Caso casos[] = {
        {"57P01", "FATAL:  terminating connection due to administrator command", "QPSQL: Unable to create query", true},
        {"57P02", "FATAL:  terminating connection because of crash of another server process", "", true},
        {"57P03", "FATAL:  the database system is shutting down", "", true},
        {"08006", "could not receive data from server: Connection reset by peer", "", true},
        {"08003", "connection does not exist", "", true},
        {"", "server closed the connection unexpectedly\n\tThis probably means the server terminated abnormally", "",
         true},
        {"", "no connection to the server\n", "QPSQL: Unable to send query", true},
        {"", "could not send data to server: Broken pipe", "", true},
        {"57014", "ERROR:  canceling statement due to statement timeout", "", false},
        {"40P01", "ERROR:  deadlock detected", "", false},
        {"55P03", "ERROR:  could not obtain lock on row", "", false},
        {"23505", "ERROR:  duplicate key value violates unique constraint", "", false},
        {"53300", "FATAL:  sorry, too many clients already", "", false},
        {"42P01", "ERROR:  relation \"semtabela\" does not exist", "", false},
    };
    for (const Caso& c : casos) {
        const QSqlError erro(QString::fromUtf8(c.textoDoDriver), QString::fromUtf8(c.textoDoServidor),
                             QSqlError::StatementError, QString::fromUtf8(c.sqlstate));
        EXPECT_EQ(MapaErros::conexaoPerdida(erro, Motor::PostgreSQL), c.perdida) << c.sqlstate << " " << c.textoDoServidor;
        EXPECT_FALSE(MapaErros::conexaoPerdida(erro, Motor::SQLite)) << c.sqlstate;
    }
}

// Only a kept statement whose table changed under it is prepared again and
// run once more; any other failure of it is reported as it came.
TEST(MapaErros, PlanoObsoletoSoQuandoATabelaMudouSobAInstrucao)
{
    struct Caso {
        Motor motor;
        const char* codigo;
        const char* textoDoServidor;
        bool obsoleto;
    };
    const Caso casos[] = {
        {Motor::PostgreSQL, "0A000", "ERROR:  cached plan must not change result type", true},
        {Motor::PostgreSQL, "0A000", "ERROR:  cannot use subquery in check constraint", false},
        {Motor::PostgreSQL, "42703", "ERROR:  column \"ds_nova\" does not exist", false},
        {Motor::PostgreSQL, "57014", "ERROR:  canceling statement due to statement timeout", false},
        {Motor::SQLite, "17", "database schema has changed", true},
        {Motor::SQLite, "23", "not authorized", false},
        {Motor::SQLite, "5", "database is locked", false},
        {Motor::SQLite, "1", "no such column: Ds_Nova", false},
        {Motor::SQLite, "", "", false},
    };
    for (const Caso& c : casos) {
        const QSqlError erro(QString(), QString::fromUtf8(c.textoDoServidor), QSqlError::StatementError,
                             QString::fromUtf8(c.codigo));
        EXPECT_EQ(MapaErros::planoObsoleto(erro, c.motor), c.obsoleto) << c.codigo << " " << c.textoDoServidor;
    }
}

// The driver's prepared statements meeting another client's of the same
// name, or their own gone with the server session, are what a pooler does
// that hands a session between clients (in transaction or statement mode, or
// in session mode without DISCARD ALL between them): told so, both causes
// with what ends each, never in the driver's names, which would seem the
// program's fault; any other failure as it came.
TEST(MapaErros, PreparadaDeOutraSessaoDitaComoOModoDoPooler)
{
    struct Caso {
        Motor motor;
        const char* codigo;
        const char* textoDoServidor;
        bool doPooler;
    };
    const Caso casos[] = {
        {Motor::PostgreSQL, "42P05", "ERROR:  prepared statement \"qpsqlpstmt_4\" already exists", true},
        {Motor::PostgreSQL, "26000", "ERROR:  prepared statement \"qpsqlpstmt_25\" does not exist", true},
        {Motor::PostgreSQL, "42P01", "ERROR:  relation \"qpsqlpstmt_4\" does not exist", false},
        {Motor::PostgreSQL, "42710", "ERROR:  role \"qpsqlpstmt_4\" already exists", false},
        {Motor::SQLite, "26000", "qpsqlpstmt_4", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        const QSqlError erro(QString(), QString::fromUtf8(c.textoDoServidor), QSqlError::StatementError,
                             QString::fromUtf8(c.codigo));
        const QString dito = MapaErros::daInstrucao(erro, c.motor, QStringLiteral("Falha"), QStringLiteral("f")).descricao();
        EXPECT_EQ(dito.contains(QStringLiteral("qpsqlpstmt")), !c.doPooler) << dito.toStdString();
        EXPECT_EQ(dito.contains(QStringLiteral("pooler em modo de transação ou de instrução (pool_mode = transaction ou "
                                               "statement)")),
                  c.doPooler)
            << dito.toStdString();
        for (const char* causa : {"pool_mode = session", "server_reset_query = DISCARD ALL"})
            EXPECT_EQ(dito.contains(QString::fromUtf8(causa)), c.doPooler) << causa << "\n" << dito.toStdString();
    }
}

// A statement the server gave up waiting is told in words a user acts on:
// another computer holds what it uses, nothing of it was stored, try again;
// never the server's English. Any other failure keeps the engine's words.
TEST(MapaErros, EsperaDesfeitaDitaComoOutroComputador)
{
    struct Caso {
        Motor motor;
        const char* codigo;
        const char* textoDoServidor;
        const char* dito;
        bool espera;
    };
    const Caso casos[] = {
        {Motor::PostgreSQL, "57014", "ERROR:  canceling statement due to statement timeout",
         "o servidor cancelou a instrução ao fim do tempo do comando", true},
        {Motor::PostgreSQL, "55P03", "ERROR:  could not obtain lock on row in relation \"cliente\"",
         "um registro ou uma tabela que a instrução usa está em uso em outro computador", true},
        {Motor::PostgreSQL, "40P01", "ERROR:  deadlock detected", "esperavam uma pela outra", true},
        {Motor::PostgreSQL, "42P01", "ERROR:  relation \"semtabela\" does not exist", "relation \"semtabela\"", false},
        {Motor::SQLite, "5", "database is locked", "database is locked", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        const QSqlError erro(QString(), QString::fromUtf8(c.textoDoServidor), QSqlError::StatementError,
                             QString::fromUtf8(c.codigo));
        const Erro e = MapaErros::daInstrucao(erro, c.motor, QStringLiteral("Falha ao executar \"UPDATE Cliente\""),
                                              QStringLiteral("f"));
        const QString dito = e.descricao();
        EXPECT_TRUE(dito.startsWith(QStringLiteral("Falha ao executar \"UPDATE Cliente\": "))) << dito.toStdString();
        EXPECT_TRUE(dito.contains(QString::fromUtf8(c.dito))) << dito.toStdString();
        EXPECT_EQ(dito.contains(QStringLiteral("nada desta instrução foi gravado. Tente de novo")), c.espera)
            << dito.toStdString();
        EXPECT_EQ(dito.contains(QString::fromUtf8(c.textoDoServidor).simplified()), !c.espera) << dito.toStdString();
        EXPECT_EQ(e.numero(), MapaErros::numeroDaInstrucao(erro, c.motor));
    }
}
