#pragma once

#include <QStringList>

class VOSistema;

// The engine's own full backup of the database behind the shared connection,
// which must be open and outside a transaction: SQLite writes a compact copy
// of the file (VACUUM INTO), PostgreSQL a pg_dump archive in custom format.
namespace CopiaDoBanco {

// Writes the backup beside the file under a temporary name and only then
// puts it in the file's place, so a failed run leaves the file as it was.
// The wait for pg_dump is bounded by the connection's command time-out.
void gravar(VOSistema& sistema, const QString& arquivo);

// Runs a PostgreSQL client program ("pg_dump", "pg_restore") on the database
// a connection string names: the connection goes in --dbname as a libpq text
// with every value quoted, the password in PGPASSWORD, never on the command
// line. The program is looked for in the folder of the server's major version,
// then on PATH (53 when missing); failing to start, running past `segundos`
// (0: no limit) or ending in error raise 0x80004005 with its message.
void executarClientePostgreSQL(const QString& programa, const QStringList& argumentos,
                               const QString& stringConexao, int connectTimeout, int segundos);

}  // namespace CopiaDoBanco
