#pragma once

#include <QString>
#include <functional>

namespace teste {

class BancoDeTeste;

// Runs one statement whole on the SQLite test database through a direct Qt
// connection of its own: the database layer splits statements on ';', which
// a trigger's body needs. A test failure (fatal) when the statement fails.
void criarGatilhoNoSQLite(const BancoDeTeste& banco, const QString& sql);

// A trigger of the test database, on either engine, refusing the statement
// `quando` names ("BEFORE DELETE ON Lmc" or the like; condicao, when given, a
// WHEN on the row) with the error "recusado". executar runs a statement on
// the database under test.
void criarRecusa(const BancoDeTeste& banco, const std::function<void(const QString&)>& executar, const QString& quando,
                 const QString& condicao = {});
// The refusal of criarRecusa on that table dropped.
void retirarRecusa(const BancoDeTeste& banco, const std::function<void(const QString&)>& executar,
                   const QString& tabela);

}  // namespace teste
