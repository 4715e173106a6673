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
    return QStringLiteral("%1 linhas: ").arg(linhas.size()) + linhas.join(QLatin1Char(';'));
}
