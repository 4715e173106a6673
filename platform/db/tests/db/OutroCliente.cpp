/*
 * Reads and writes the test's database straight through libpq or the SQLite C API, so its answers
 * do not depend on the db layer. The constructor opens one handle, and a non-null m_servidor then
 * selects the PostgreSQL branch. The reading methods all go through ler, which turns rows into
 * text, while escrever tries a write and rolls it back.
 */
#include "OutroCliente.h"

#include <QFile>
#include <cstdlib>
#include <libpq-fe.h>
#include <sqlite3.h>

OutroCliente::OutroCliente(const teste::BancoDeTeste& banco)
{
    if (!teste::emPostgreSQL()) {
        sqlite3_open_v2(QFile::encodeName(banco.servidor()).constData(), &m_arquivo, SQLITE_OPEN_READWRITE, nullptr);
        return;
    }
    // The server text splits at the first colon: "h:5432" gives host "h" and port "5432". The byte
    // arrays are named because valores keeps pointers into them until the connection is made.
    const QByteArray host = banco.servidor().section(QLatin1Char(':'), 0, 0).toUtf8();
    const QByteArray porta = banco.servidor().section(QLatin1Char(':'), 1).toUtf8();
    const QByteArray nome = banco.nomeBanco().toUtf8();
    const QByteArray usuario = banco.usuario().toUtf8();
    const QByteArray senha = banco.senha().toUtf8();
    const char* chaves[] = {"host", "port", "dbname", "user", "password", "client_encoding", "options", nullptr};
    const char* valores[] = {host.constData(),
                             porta.constData(),
                             nome.constData(),
                             usuario.constData(),
                             senha.constData(),
                             "UTF8",
                             "-c DateStyle=ISO,YMD -c extra_float_digits=3 -c standard_conforming_strings=on",
                             nullptr};
    m_servidor = PQconnectdbParams(chaves, valores, 0);
}

OutroCliente::~OutroCliente()
{
    // Both calls accept null, so the engine need not be tested.
    sqlite3_close(m_arquivo);
    PQfinish(m_servidor);
}

std::string OutroCliente::falha() const
{
    if (m_servidor)
        return PQstatus(m_servidor) == CONNECTION_OK ? "" : PQerrorMessage(m_servidor);
    return m_arquivo ? "" : "o arquivo não abriu";
}

// Keeps the leading integer of each row, so "12 | x" gives 12; repeated numbers merge, and a
// failed read gives an empty set.
std::set<int> OutroCliente::numeros(const char* sql)
{
    std::set<int> lidos;
    std::vector<std::string> lidas;
    if (ler(sql, lidas))
        for (const std::string& linha : lidas)
            lidos.insert(std::atoi(linha.c_str()));
    return lidos;
}

// With several rows this is the smallest number, as the set is ordered; -1 also stands for a
// failed read.
int OutroCliente::numero(const char* sql)
{
    const std::set<int> lidos = numeros(sql);
    return lidos.empty() ? -1 : *lidos.begin();
}

std::vector<std::string> OutroCliente::linhas(const char* sql)
{
    std::vector<std::string> lidas;
    ler(sql, lidas);
    return lidas;
}

// On failure the engine's message is appended to lidas, so linhas returns it as its last row. On
// PostgreSQL a statement that returns no result set counts as failed.
bool OutroCliente::ler(const char* sql, std::vector<std::string>& lidas)
{
    // Columns 5, null and "a" become "5 | NULL | a".
    const auto juntar = [&](int colunas, auto&& texto) {
        std::string linha;
        for (int c = 0; c < colunas; ++c) {
            const char* t = texto(c);
            linha += (c ? " | " : "") + std::string(t ? t : "NULL");
        }
        lidas.push_back(linha);
    };
    if (m_servidor) {
        PGresult* r = PQexec(m_servidor, sql);
        const bool lido = PQresultStatus(r) == PGRES_TUPLES_OK;
        if (!lido)
            lidas.push_back(PQresultErrorMessage(r));
        for (int i = 0; lido && i < PQntuples(r); ++i)
            juntar(PQnfields(r), [&](int c) { return PQgetisnull(r, i, c) ? nullptr : PQgetvalue(r, i, c); });
        PQclear(r);
        return lido;
    }
    sqlite3_stmt* q = nullptr;
    int rc = sqlite3_prepare_v2(m_arquivo, sql, -1, &q, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(q)) == SQLITE_ROW) {
        juntar(sqlite3_column_count(q),
               [&](int c) { return reinterpret_cast<const char*>(sqlite3_column_text(q, c)); });
        // Put back to SQLITE_OK so that the loop steps again; any other end leaves its code in rc
        // for the test below.
        rc = SQLITE_OK;
    }
    const bool lido = rc == SQLITE_DONE;
    if (!lido)
        lidas.push_back(sqlite3_errmsg(m_arquivo));
    sqlite3_finalize(q);
    return lido;
}

// Returns "" when the write got through, otherwise the engine's message. A lock held by another
// session is waited for at most about half a second.
std::string OutroCliente::escrever()
{
    if (m_servidor) {
        // This lock mode conflicts with every other, so even a transaction that has only read the
        // table holds it off.
        PGresult* r = PQexec(m_servidor, "SET lock_timeout = '500ms'; BEGIN; "
                                         "LOCK TABLE Valores IN ACCESS EXCLUSIVE MODE; "
                                         "INSERT INTO Valores (Cd_Chave) VALUES (99)");
        const std::string erro = PQresultStatus(r) == PGRES_COMMAND_OK ? "" : PQresultErrorMessage(r);
        PQclear(r);
        PQclear(PQexec(m_servidor, "ROLLBACK"));
        return erro;
    }
    sqlite3_busy_timeout(m_arquivo, 500);
    const int rc = sqlite3_exec(m_arquivo, "BEGIN IMMEDIATE; INSERT INTO Valores (Cd_Chave) VALUES (99)", nullptr,
                                nullptr, nullptr);
    // Copied before the ROLLBACK, which would replace the connection's message.
    const std::string erro = rc == SQLITE_OK ? "" : sqlite3_errmsg(m_arquivo);
    sqlite3_exec(m_arquivo, "ROLLBACK", nullptr, nullptr, nullptr);
    return erro;
}
