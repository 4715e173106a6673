#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the code page of every byte that leaves the program (files,
// serial frames, sockets, digests).
namespace Cp1252 {
// Raises overflow (6) for a character the code page cannot hold.
QByteArray codificar(QStringView texto);
// Lossy form: unmappable characters become '?'.
QByteArray codificarComSubstituicao(QStringView texto);
QString decodificar(const QByteArray& bytes);
// Whether the code page holds the character.
bool contem(QChar c);
}  // namespace Cp1252
