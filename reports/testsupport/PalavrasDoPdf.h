#pragma once

#include <QList>
#include <cmath>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

namespace teste {

// A word of a PDF as pdftotext -bbox (poppler-utils) reads it: its text,
// the left and top of its box in millimetres, its page from 1, and the right
// and bottom of its box.
struct PalavraDoPdf {
    QString texto;
    double esquerda, topo;
    int pagina = 1;
    double direita = 0, fundo = 0;
};

inline QList<PalavraDoPdf> palavrasDoPdf(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // A word at the page's very top can read a hair above it.
    static const char* const padrao =
        R"re(<page |<word xMin="(-?[0-9.]+)" yMin="(-?[0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re";
    static const QRegularExpression palavra(QString::fromLatin1(padrao));
    const auto mm = [](const QRegularExpressionMatch& m, int n) { return m.captured(n).toDouble() * 25.4 / 72; };
    QList<PalavraDoPdf> r;
    int pagina = 0;
    for (const QRegularExpressionMatch& m : palavra.globalMatch(html)) {
        if (m.captured(0).startsWith(QLatin1String("<page")))
            ++pagina;
        else
            r.append({m.captured(5), mm(m, 1), mm(m, 2), pagina, mm(m, 3), mm(m, 4)});
    }
    return r;
}

// The pairs of words of one page whose boxes cross by more than a hair
// (overprinted, or lines touching), as "first / second".
inline QStringList cruzamentos(const QList<PalavraDoPdf>& palavras)
{
    constexpr double folga = 0.02;
    const auto cruzam = [](double a0, double a1, double b0, double b1) { return a0 + folga < b1 && b0 + folga < a1; };
    QStringList r;
    for (qsizetype i = 0; i < palavras.size(); ++i)
        for (qsizetype j = i + 1; j < palavras.size(); ++j) {
            const PalavraDoPdf& a = palavras[i];
            const PalavraDoPdf& b = palavras[j];
            if (a.pagina == b.pagina && cruzam(a.esquerda, a.direita, b.esquerda, b.direita) &&
                cruzam(a.topo, a.fundo, b.topo, b.fundo))
                r << a.texto + QStringLiteral(" / ") + b.texto;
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
