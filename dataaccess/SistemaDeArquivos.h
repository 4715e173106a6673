#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

// Files and folders the way the scripting file-system object handled them,
// failing with the runtime's numbers: 53 file not found, 58 file already
// exists, 70 permission denied, 75 path/file access error, 76 path not found.
// A file without its owner's write permission counts as read-only.
namespace SistemaDeArquivos {

bool pastaExiste(const QString& caminho);
bool arquivoExiste(const QString& caminho);
// The names of the files of a folder (no sub-folders).
QStringList arquivos(const QString& pasta);
QDateTime modificadoEm(const QString& arquivo);

// One level: 76 when the parent folder is missing.
void criarPasta(const QString& caminho);
// A read-only file is deleted only when forced (70 otherwise).
void apagarArquivo(const QString& caminho, bool forcar);
// 58 when a file with the new name exists.
void renomearArquivo(const QString& de, const QString& para);
// Puts `de` in the place of `para` at once, whether `para` exists or not;
// a read-only `para` is refused (70).
void substituirArquivo(const QString& de, const QString& para);
// Overwrites the destination unless it is read-only (70); 76 when the
// destination's folder is missing.
void copiarArquivo(const QString& de, const QString& para);
// Replaces the file's content whole (temporary file, sync, rename), so a crash
// leaves the old content or the new; 76 when the folder is missing, 70 when
// the file or folder refuses writing.
void gravarArquivo(const QString& caminho, const QByteArray& bytes);
// Adds the bytes at the end of the file, creating it when missing, and closes
// it; 76 when the folder is missing, 75 when the name is a folder, 70 when the
// file refuses writing.
void acrescentarArquivo(const QString& caminho, const QByteArray& bytes);

}  // namespace SistemaDeArquivos
