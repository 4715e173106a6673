#pragma once

#include <QString>

namespace teste {

// `destino` made what a writer killed in the middle of a write to `origem`
// (an SQLite database in the rollback journal's mode) leaves: the file with
// the journal of that unfinished write beside it. `origem` gets a table of
// rows first, which a small cache makes the write spill into the file under
// its journal; `origem` ends as it was but for that table. A test failure
// when any step fails.
void copiarNoMeioDeUmaGravacao(const QString& origem, const QString& destino);

}  // namespace teste
