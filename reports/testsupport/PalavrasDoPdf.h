#pragma once

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

namespace teste {

// A word of a PDF page as pdftotext -bbox (poppler-utils) reads it: its
// text and the left and top of its box in millimetres.
struct PalavraDoPdf {
    QString texto;
    double esquerda, topo;
};

inline QList<PalavraDoPdf> palavrasDoPdf(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const char* const padrao =
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="[0-9.]+">([^<]*)</word>)re";
    static const QRegularExpression palavra(QString::fromLatin1(padrao));
    QList<PalavraDoPdf> r;
    for (const QRegularExpressionMatch& m : palavra.globalMatch(html))
        r.append({m.captured(3), m.captured(1).toDouble() * 25.4 / 72, m.captured(2).toDouble() * 25.4 / 72});
    return r;
}

// Whether the page has the word at the position, within half a millimetre.
inline bool temPalavra(const QList<PalavraDoPdf>& pagina, const QString& texto, double esquerda, double topo)
{
    for (const PalavraDoPdf& w : pagina)
        if (w.texto == texto && std::abs(w.esquerda - esquerda) <= 0.5 && std::abs(w.topo - topo) <= 0.5)
            return true;
    return false;
}

}  // namespace teste
