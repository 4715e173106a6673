#include "ArmazenamentoNoServidor.h"

#include "Connection.h"
#include "Recordset.h"

namespace teste {
namespace {

QStringList linhas(db::Connection& conexao, const QString& sql)
{
    db::Recordset rs;
    rs.Open(sql, &conexao, db::adOpenStatic, db::adLockReadOnly);
    QStringList lidas;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList valores;
        for (int i = 0; i < rs.FieldCount(); ++i) valores << rs.Fields(i).Value().paraString();
        lidas << valores.join(QLatin1Char('|'));
    }
    return lidas;
}

qint64 numero(db::Connection& conexao, const QString& sql)
{
    return linhas(conexao, sql).value(0).toLongLong();
}

}  // namespace

QStringList tabelasComOpcoes(db::Connection& conexao)
{
    return linhas(conexao, QStringLiteral("SELECT c.relname, array_to_string(c.reloptions, ',') FROM pg_class c"
                                          " JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = current_schema()"
                                          " AND c.relkind = 'r' AND c.reloptions IS NOT NULL ORDER BY c.relname"));
}

qint64 paginasOcupadas(db::Connection& conexao, const QString& tabela)
{
    return numero(conexao, QStringLiteral("SELECT COUNT(DISTINCT (ctid::text::point)[0]) FROM %1").arg(tabela));
}

qint64 arquivoDaTabela(db::Connection& conexao, const QString& tabela)
{
    return numero(conexao, QStringLiteral("SELECT relfilenode FROM pg_class WHERE oid = to_regclass(lower('%1'))").arg(tabela));
}

}  // namespace teste
