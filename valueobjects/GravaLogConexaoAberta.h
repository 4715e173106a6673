#pragma once

#include <QDateTime>
#include <QString>

// Appends an entry on a connection held open too long to the day's
// "<yyyy-mm-dd>ConexaoAberta.log" in the program folder's "LogErros". Never
// raises: a missing folder or a file in use only loses the entry (false).
bool GravaLogConexaoAberta(const QString& metodo, const QDateTime& abriuEm);
