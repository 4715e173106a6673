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
// A text file a person may have saved in an editor: after a leading UTF-8
// byte-order mark the text is UTF-8 (cp1252 when it does not decode as
// such, the mark put before cp1252 text); without the mark, cp1252.
QString decodificarArquivo(const QByteArray& bytes);
// Whether the code page holds the character.
bool contem(QChar c);
}  // namespace Cp1252
