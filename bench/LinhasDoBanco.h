#pragma once

#include <QString>

namespace db {
class Connection;
}

// Each row of the query as its values joined by '|' (Null for a null),
// the rows by ';', after their count: what a bench compares between its paths.
QString linhasDoBanco(db::Connection& conexao, const QString& sql);
