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

// A trigger of the test database, on either engine, after the statement
// `quando` names ("AFTER UPDATE ON MapaResumoECF" or the like): each row
// leaves behind one whose key is checked only at the commit and is never
// met, so the statement and everything after it in the transaction run and
// the commit fails (its message says "foreign key" on both engines).
void criarPendenciaNoCommit(const BancoDeTeste& banco, const std::function<void(const QString&)>& executar,
                            const QString& quando);
// The trigger of criarPendenciaNoCommit on that table dropped.
void retirarPendenciaNoCommit(const BancoDeTeste& banco, const std::function<void(const QString&)>& executar,
                              const QString& tabela);

}  // namespace teste
