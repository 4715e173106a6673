#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace teste {

// How PostgreSQL stores the tables of the session's schema, as its own
// catalogue reports it.

// Each table holding storage options, "table|option=value,...", lower case,
// sorted.
QStringList tabelasComOpcoes(db::Connection& conexao);
// The count of pages the table's rows sit on.
qint64 paginasOcupadas(db::Connection& conexao, const QString& tabela);
// The file the table's rows are stored in; a table written again has another.
qint64 arquivoDaTabela(db::Connection& conexao, const QString& tabela);

}  // namespace teste
