#pragma once

#include <QByteArray>
#include <QString>

namespace teste {

// The bytes of a file; none when it cannot be read.
QByteArray conteudo(const QString& arquivo);

// Puts the bytes in place of the file's; a test failure when it cannot.
void substituirConteudo(const QString& arquivo, const QByteArray& bytes);

}  // namespace teste
