#pragma once

#include "Recordset.h"

#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// Each row of the query as its values joined by '|' (Null for a null),
// the rows by ';', after their count: what a bench compares between its paths.
QString linhasDoBanco(db::Connection& conexao, const QString& sql);
// Each row as its fields joined by spaces (null for a null), numbers to
// `casas` decimals, dates in ISO form.
QStringList camposDoBanco(db::Connection& conexao, const QString& sql, int casas = 2);

// The query's rows read into a read-only client-side record set.
db::Recordset lerDoBanco(db::Connection& conexao, const QString& sql);
// The first field of the first row; Empty when there is no row.
Variant valorDoBanco(db::Connection& conexao, const QString& sql);
// A figure read back, 0 for Null or Empty.
double numeroDoBanco(const Variant& v);
