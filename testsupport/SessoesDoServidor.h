#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace teste {

// The PostgreSQL server's major version behind an open connection (13, 14, ...).
int versaoDoServidor(db::Connection& conexao);

// Ends, from an administrator's open connection, the server sessions whose
// process ids the query `pids` gives (one column, pid), and waits up to 10 s
// for each to be gone; whether every one is gone.
bool encerrarSessoes(db::Connection& administrador, const QString& pids);

}  // namespace teste
