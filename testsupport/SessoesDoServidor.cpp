#include "SessoesDoServidor.h"
#include "Connection.h"
#include "EsperaComPrazo.h"
#include "Recordset.h"

namespace teste {

namespace {

constexpr int EsperaPeloFim = 10000;

Variant valorDe(db::Connection& conexao, const QString& sql)
{
    db::Recordset rs;
    rs.Open(sql, &conexao);
    return rs.Fields(0).Value();
}

}  // namespace

int versaoDoServidor(db::Connection& conexao)
{
    return valorDe(conexao, QStringLiteral("SELECT current_setting('server_version_num')::int / 10000")).paraLong();
}

bool encerrarSessoes(db::Connection& administrador, const QString& pids)
{
    if (versaoDoServidor(administrador) >= 14)
        return valorDe(administrador,
                       QStringLiteral("SELECT COALESCE(bool_and(pg_terminate_backend(pid, %1)), true) FROM (%2) s")
                           .arg(QString::number(EsperaPeloFim), pids))
            .paraBoolean();
    // Before 14 the server only signals the process: its end is awaited
    // here. The ids are read first, so that no condition of the query runs
    // after the signal.
    const QString ids =
        valorDe(administrador, QStringLiteral("SELECT COALESCE(string_agg(pid::text, ','), '') FROM (%1) s").arg(pids))
            .paraString();
    if (ids.isEmpty())
        return true;
    const QString entre = QStringLiteral("FROM pg_stat_activity WHERE pid IN (%1)").arg(ids);
    valorDe(administrador, QStringLiteral("SELECT COUNT(pg_terminate_backend(pid)) ") + entre);
    return esperarAte([&] { return valorDe(administrador, QStringLiteral("SELECT COUNT(*) ") + entre).paraLong() == 0; },
                      EsperaPeloFim);
}

}  // namespace teste
