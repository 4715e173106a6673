#pragma once

#include <QString>

// Zips the backup for the mirror folder.
namespace Compactador {

// Writes the archive with the one file under its bare name (deflate, level 2).
// Failures are not reported: the caller checks that the archive exists, and
// a failed run leaves no archive behind.
void CompactarArquivo(const QString& arquivoZip, const QString& arquivo);

}  // namespace Compactador
