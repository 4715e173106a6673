#pragma once

#include "DialetoSql.h"
#include "Recordset.h"

#include <utility>

// Walking the rows the engines' own catalogues answer, for the schema's
// readers and changers.
namespace LinhasDoMotor {

// Every row of a query whose "?" take the values in order.
template <class F>
void paraCada(db::Connection& conexao, const QString& sql, const QList<Variant>& valores, F&& linha)
{
    db::Recordset rs;
    rs.Open(sql, valores, &conexao, db::adOpenStatic, db::adLockReadOnly);
    for (; !rs.Eof(); rs.MoveNext()) linha(rs);
}

// Every row of an SQLite pragma over a named object, the name as a quoted literal.
template <class F>
void paraCadaDoPragma(db::Connection& conexao, const char* pragma, const QString& objeto, F&& linha)
{
    paraCada(conexao, QStringLiteral("PRAGMA %1(%2)").arg(QLatin1String(pragma), DialetoSql::de(db::Motor::SQLite).text(objeto)), {},
             std::forward<F>(linha));
}

// A field as text, Null as empty.
inline QString texto(db::Recordset& rs, const char* campo)
{
    const Variant v = rs.valor(QLatin1String(campo));
    return v.ehNull() ? QString() : v.paraString();
}

}  // namespace LinhasDoMotor
