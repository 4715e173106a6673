#pragma once

#include <QString>

namespace teste {

class BancoDeTeste;

// Runs one statement whole on the SQLite test database through a direct Qt
// connection of its own: the database layer splits statements on ';', which
// a trigger's body needs. A test failure (fatal) when the statement fails.
void criarGatilhoNoSQLite(const BancoDeTeste& banco, const QString& sql);

}  // namespace teste
