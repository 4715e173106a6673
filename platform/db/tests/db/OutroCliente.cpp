#include "OutroCliente.h"
#include "BancoDeTeste.h"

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
    const QByteArray host = banco.servidor().section(QLatin1Char(':'), 0, 0).toUtf8();
    const QByteArray porta = banco.servidor().section(QLatin1Char(':'), 1).toUtf8();
    const QByteArray nome = banco.nomeBanco().toUtf8();
    const QByteArray usuario = banco.usuario().toUtf8();
    const QByteArray senha = banco.senha().toUtf8();
    const char* chaves[] = {"host", "port", "dbname", "user", "password", nullptr};
    const char* valores[] = {host.constData(), porta.constData(), nome.constData(), usuario.constData(),
                             senha.constData(), nullptr};
    m_servidor = PQconnectdbParams(chaves, valores, 0);
}

OutroCliente::~OutroCliente()
{
    sqlite3_close(m_arquivo);
    PQfinish(m_servidor);
}

std::string OutroCliente::falha() const
{
    if (m_servidor)
        return PQstatus(m_servidor) == CONNECTION_OK ? "" : PQerrorMessage(m_servidor);
    return m_arquivo ? "" : "o arquivo não abriu";
}

std::set<int> OutroCliente::numeros(const char* sql)
{
    std::set<int> lidos;
    if (m_servidor) {
        PGresult* r = PQexec(m_servidor, sql);
        for (int i = 0; PQresultStatus(r) == PGRES_TUPLES_OK && i < PQntuples(r); ++i)
            lidos.insert(std::atoi(PQgetvalue(r, i, 0)));
        PQclear(r);
        return lidos;
    }
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(m_arquivo, sql, -1, &q, nullptr);
    while (q && sqlite3_step(q) == SQLITE_ROW)
        lidos.insert(sqlite3_column_int(q, 0));
    sqlite3_finalize(q);
    return lidos;
}

int OutroCliente::numero(const char* sql)
{
    const std::set<int> lidos = numeros(sql);
    return lidos.empty() ? -1 : *lidos.begin();
}

std::string OutroCliente::texto(const char* sql)
{
    if (m_servidor) {
        PGresult* r = PQexec(m_servidor, sql);
        std::string lido = "(nenhum)";
        if (PQresultStatus(r) != PGRES_TUPLES_OK)
            lido = PQresultErrorMessage(r);
        else if (PQntuples(r) > 0)
            lido = PQgetisnull(r, 0, 0) ? "(nulo)" : PQgetvalue(r, 0, 0);
        PQclear(r);
        return lido;
    }
    sqlite3_stmt* q = nullptr;
    std::string lido = "(nenhum)";
    if (sqlite3_prepare_v2(m_arquivo, sql, -1, &q, nullptr) != SQLITE_OK)
        lido = sqlite3_errmsg(m_arquivo);
    else if (sqlite3_step(q) == SQLITE_ROW) {
        const auto* valor = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
        lido = valor ? valor : "(nulo)";
    }
    sqlite3_finalize(q);
    return lido;
}

std::string OutroCliente::escrever()
{
    if (m_servidor) {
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
    const std::string erro = rc == SQLITE_OK ? "" : sqlite3_errmsg(m_arquivo);
    sqlite3_exec(m_arquivo, "ROLLBACK", nullptr, nullptr, nullptr);
    return erro;
}
