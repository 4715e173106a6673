/*
 * Lays out text for the 48-column tape and appends finished lines to its file.
 */
#include "BobinaECF.h"

#include "Cp1252.h"

#include <QFile>

namespace BobinaECF {

QString centralizado(const QString& texto)
{
    const QString t = texto.left(Colunas);
    return QString((Colunas - t.size()) / 2, u' ') + t;
}

QString colunas(const QString& esquerda, const QString& direita)
{
    // At least one blank separates the texts; when both do not fit, the cut falls on the end of
    // the right one.
    const qsizetype espaco = qMax<qsizetype>(1, Colunas - esquerda.size() - direita.size());
    return (esquerda + QString(espaco, u' ') + direita).left(Colunas);
}

QString traco(QChar c)
{
    return QString(Colunas, c);
}

QStringList quebrar(const QString& texto)
{
    QStringList linhas;
    const QStringList partes = QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    for (const QString& parte : partes) {
        // 100 characters give lines of 48, 48 and 4. An empty part never enters this loop, hence
        // the blank line added below.
        for (qsizetype i = 0; i < parte.size(); i += Colunas)
            linhas << parte.mid(i, Colunas);
        if (parte.isEmpty())
            linhas << QString();
    }
    return linhas;
}

bool acrescentar(const QString& arquivo, const QStringList& linhas)
{
    if (linhas.isEmpty())
        return true;
    // Opened without text mode, so the explicit CR LF is written unchanged on every platform.
    QFile f(arquivo);
    if (!f.open(QIODevice::Append))
        return false;
    QByteArray bytes;
    for (const QString& linha : linhas)
        bytes += Cp1252::codificarComSubstituicao(linha) + "\r\n";
    return f.write(bytes) == bytes.size() && f.flush();
}

}  // namespace BobinaECF
