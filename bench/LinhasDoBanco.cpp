/*
 * Runs a query and turns its rows into text or a single value, so that results can be compared or
 * used as figures. camposDoBanco and valorDoBanco read through lerDoBanco's client-side record
 * set, while linhasDoBanco opens its own without choosing the cursor's location.
 */
#include "LinhasDoBanco.h"

#include "Connection.h"
#include "Recordset.h"

#include <QStringList>

QString linhasDoBanco(db::Connection& conexao, const QString& sql)
{
    db::Recordset rs;
    rs.Open(sql, &conexao, db::adOpenStatic, db::adLockReadOnly);
    QStringList linhas;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList campos;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const Variant v = rs.Fields(i).Value();
            campos << (v.ehNull() ? QStringLiteral("Null") : v.paraString());
        }
        linhas << campos.join(QLatin1Char('|'));
    }
    // No rows give "0 linhas: ", which stays distinct from one row holding a null, "1 linhas:
    // Null".
    return QStringLiteral("%1 linhas: ").arg(linhas.size()) + linhas.join(QLatin1Char(';'));
}

QStringList camposDoBanco(db::Connection& conexao, const QString& sql, int casas)
{
    QStringList r;
    for (db::Recordset rs = lerDoBanco(conexao, sql); !rs.Eof(); rs.MoveNext()) {
        QStringList campos;
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const Variant v = rs.Fields(i).Value();
            // Whatever is neither text nor a date is written as a number: with 2 decimals, 5
            // becomes 5.00, so integer and decimal columns compare equal.
            campos << (v.ehNull()                    ? QStringLiteral("null")
                       : v.tipo() == VarType::String ? v.paraString()
                       : v.tipo() == VarType::Date   ? v.paraData().toString(Qt::ISODate)
                                                     : QString::number(v.paraDouble(), 'f', casas));
        }
        r << campos.join(QLatin1Char(' '));
    }
    return r;
}

db::Recordset lerDoBanco(db::Connection& conexao, const QString& sql)
{
    db::Recordset rs;
    rs.CursorLocation = db::adUseClient;
    rs.Open(sql, &conexao, db::adOpenStatic, db::adLockReadOnly);
    return rs;
}

Variant valorDoBanco(db::Connection& conexao, const QString& sql)
{
    db::Recordset rs = lerDoBanco(conexao, sql);
    // No row gives Empty and a null field gives Null; numeroDoBanco turns both into 0.
    return rs.Eof() ? Variant() : rs.Fields(0).Value();
}

double numeroDoBanco(const Variant& v) { return v.ehNull() || v.ehEmpty() ? 0.0 : v.paraDouble(); }
