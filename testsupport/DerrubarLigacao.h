#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace teste {

// Ends the PostgreSQL server process behind an open connection
// (pg_terminate_backend, from a connection of its own to stringConexao), as
// an administrator or a server going down would; the connection meets it at
// its next statement. A test failure when the process did not end.
void derrubarLigacao(db::Connection& conexao, const QString& stringConexao);

}  // namespace teste
