#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace teste {

// Whether the database behind the open connection holds an index of that
// name, asked of the engine's own catalogue.
bool temIndice(db::Connection& conexao, const QString& nome);

}  // namespace teste
