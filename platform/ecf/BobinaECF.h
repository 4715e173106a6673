#pragma once

#include <QString>
#include <QStringList>

// The printer's paper: lines of 48 columns appended to a text file in
// Windows-1252 with CR LF, so the tape reads as the printer printed it.
namespace BobinaECF {

constexpr int Colunas = 48;

QString centralizado(const QString& texto);
// Left text and right text on one line, the right one flush to the margin.
QString colunas(const QString& esquerda, const QString& direita);
QString traco(QChar c = u'-');
// A free text broken into lines of the width; its own line breaks kept.
QStringList quebrar(const QString& texto);
// False when the file cannot be written.
bool acrescentar(const QString& arquivo, const QStringList& linhas);

}  // namespace BobinaECF
