#pragma once

#include <QList>
#include <cmath>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

namespace teste {

// A word of a PDF as pdftotext -bbox (poppler-utils) reads it: its text,
// the left and top of its box in millimetres and its page, from 1.
struct PalavraDoPdf {
    QString texto;
    double esquerda, topo;
    int pagina = 1;
};

inline QList<PalavraDoPdf> palavrasDoPdf(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // A word at the page's very top can read a hair above it.
    static const char* const padrao =
        R"re(<page |<word xMin="(-?[0-9.]+)" yMin="(-?[0-9.]+)" xMax="[0-9.]+" yMax="[0-9.]+">([^<]*)</word>)re";
    static const QRegularExpression palavra(QString::fromLatin1(padrao));
    QList<PalavraDoPdf> r;
    int pagina = 0;
    for (const QRegularExpressionMatch& m : palavra.globalMatch(html)) {
        if (m.captured(0).startsWith(QLatin1String("<page")))
            ++pagina;
        else
            r.append({m.captured(3), m.captured(1).toDouble() * 25.4 / 72, m.captured(2).toDouble() * 25.4 / 72,
                      pagina});
    }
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
