#pragma once

#include <QString>

class VOSistema;
namespace db {
class Recordset;
}

// A query's rows as a static set kept on the client side and detached from
// the shared connection: it stays readable after the connection closes and
// does not follow later changes. lockType -1 keeps the record set's default.
db::Recordset consultaDesligada(VOSistema& sistema, const QString& sql, int lockType = -1);
