#include "IndiceNoBanco.h"

#include "Connection.h"
#include "Recordset.h"

namespace teste {

bool temIndice(db::Connection& conexao, const QString& nome)
{
    const QString sql = conexao.motor() == db::Motor::SQLite
                            ? QStringLiteral("SELECT COUNT(*) AS n FROM sqlite_master WHERE type = 'index' AND "
                                             "lower(name) = lower('%1')")
                            : QStringLiteral("SELECT COUNT(*) AS n FROM pg_class WHERE relkind = 'i' AND "
                                             "relname = lower('%1')");
    db::Recordset rs;
    rs.Open(sql.arg(nome), &conexao, db::adOpenStatic, db::adLockReadOnly);
    return rs.valor(QStringLiteral("n")).paraLong() == 1;
}

}  // namespace teste
