#pragma once

#include <QString>

// The exports' overwrite question: when the file exists and asking is
// wanted, "Sobrescrever arquivo" with No as the default; No answers false
// and leaves the file untouched; the export's whole file replaces it later.
bool podeSobrescrever(const QString& caminho, bool perguntar = true);
