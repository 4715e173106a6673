#pragma once

#include <QString>

namespace db {
class Connection;
}

// The PostgreSQL client program (pg_dump, pg_restore) that works with a
// server: pg_dump stops at a server newer than itself, while a client reads
// the servers and archives of its own version and older. Debian keeps each
// version's client in a folder of its own (/usr/lib/postgresql/<major>/bin):
// the server's major is taken first, then the nearest newer one, then the
// program on PATH when its --version is at least the server's major.
namespace ClienteDoPostgreSQL {

// The version of the server behind an open connection, as the server itself
// tells it (server_version_num: 180007 for 18.7); a pooler may report another
// server's.
int versaoDoServidor(db::Connection& conexao);

// The program's path. Where none installed is new enough, raises 53 in words
// naming the server's version and the Debian package of its client.
QString programa(const QString& nome, int versaoDoServidor);

// Test seam: the folder holding one folder per major version, each with its
// bin/ (Debian's /usr/lib/postgresql); an empty text puts Debian's back.
void definirPastaDasVersoes(const QString& pasta);

}  // namespace ClienteDoPostgreSQL
