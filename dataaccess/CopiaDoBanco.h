#pragma once

#include <QStringList>

class VOSistema;

namespace db {
class Connection;
}

// The engine's own full backup of the database behind the shared connection,
// which must be open and outside a transaction: SQLite writes a compact copy
// of the file (VACUUM INTO), PostgreSQL a pg_dump archive in custom format.
namespace CopiaDoBanco {

// Raises, before anything is written, what would stop the backup of that
// open connection's database on this computer: on PostgreSQL, no client
// program at least as new as the server (see ClienteDoPostgreSQL).
void conferir(VOSistema& sistema);

// Writes the backup beside the file under a temporary name and only then
// puts it in the file's place, so a failed run leaves the file as it was.
// The wait for pg_dump is bounded by the connection's command time-out.
void gravar(VOSistema& sistema, const QString& arquivo);

// Runs a PostgreSQL client program ("pg_dump", "pg_restore") on the database
// of an open connection: its parameters go in --dbname as a libpq text with
// every value quoted, its connect time-out with them, the password in
// PGPASSWORD, never on the command line. The program is the one that works
// with that server's version (ClienteDoPostgreSQL, 53 when none); failing to
// start, running past the connection's command time-out (0: no limit) or
// ending in error raise 0x80004005 with its message.
void executarClientePostgreSQL(const QString& programa, const QStringList& argumentos, db::Connection& conexao);

}  // namespace CopiaDoBanco
