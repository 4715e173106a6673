#pragma once

#include <QString>
#include <QStringList>

namespace db {

class Connection;
enum class Motor;

// Where a database holds the system's station, read from the engine's own
// catalogue (sqlite_master, pg_class), so that a station is seen whatever
// the login may read or reach. A schema (an SQLite file's "main") holds a
// station when it holds the version table with the station's tables, the
// ones every version of the station had: another application's tables in a
// shared database, a table named Parametro among them, are not taken for one.
class EsquemasDaEstacao {
public:
    // The station's tables that tell it, in lower case.
    static const QStringList& tabelas();
    // The query that answers the schemas holding a station, one row each by
    // name (column Nm_Esquema); SQLite's answers "main" or no row. It reads
    // the catalogue alone, so a handle that may not write the file runs it.
    static QString consulta(Motor motor);
    // On PostgreSQL, an expression naming the station's schema: the first
    // schema of the login's search path that holds a station, else (a
    // database without one) the schema the login creates in. Catalogue
    // readers name it, never current_schema(), which a path leading first
    // to the session's temporary schema answers with that one.
    static QString doCaminho();
    // The schemas of the database behind the open connection that hold a
    // station, by name.
    static QStringList ler(Connection& conexao);
};

}  // namespace db
