#pragma once

#include <QString>

namespace teste {

class BancoDeTeste;

// Puts a backup made by DALManutencaoBd into an empty test database of the
// same engine: SQLite takes the file as it is, PostgreSQL runs the pg_restore
// that works with the destination's server.
void restaurarBackup(const QString& arquivo, const BancoDeTeste& destino);

}  // namespace teste
