#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace teste {

// The lines of a PDF as pdftotext -layout (poppler-utils) lays them out in
// columns of this width in points, the empty ones left out.
inline QStringList linhasDoPdf(const QString& pdf, double coluna)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-fixed"), QString::number(coluna),
                                          pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    QStringList linhas = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
    linhas.removeIf([](const QString& l) { return l.trimmed().isEmpty(); });
    return linhas;
}

// Checks a one-page job of a monospaced font against the surface's journal
// ("fonte NAME SIZE", "texto X Y TEXT" in twips): the texts of one top on
// one line of the PDF's layout, those lines in the order of their tops, and
// each text at the column its left position gives in the advance (0.6 em)
// of the first text's font, within one column.
inline void conferirColunas(const QStringList& diario, const QString& pdf)
{
    struct Campo {
        int esquerda;
        QString texto;
        int pontos;
    };
    std::map<int, QList<Campo>> porTopo;
    int pontos = 0;
    int primeira = 0;
    for (const QString& linha : diario) {
        const QStringList p = linha.split(QLatin1Char(' '));
        if (p.value(0) == QLatin1String("fonte")) {
            pontos = p.last().toInt();
        } else if (p.value(0) == QLatin1String("texto")) {
            primeira = primeira ? primeira : pontos;
            porTopo[p[2].toInt()].append({p[1].toInt(), linha.section(QLatin1Char(' '), 3), pontos});
        }
    }
    const double coluna = primeira * 20 * 0.6;
    const QStringList linhas = linhasDoPdf(pdf, coluna / 20);
    qsizetype proxima = 0;
    for (const auto& [topo, campos] : porTopo) {
        SCOPED_TRACE(QStringLiteral("topo %1").arg(topo).toStdString());
        const auto temTodos = [&](const QString& l) {
            return std::all_of(campos.begin(), campos.end(),
                               [&](const Campo& c) { return l.contains(c.texto.trimmed()); });
        };
        qsizetype i = proxima;
        while (i < linhas.size() && !temTodos(linhas[i]))
            ++i;
        ASSERT_LT(i, linhas.size()) << "nenhuma linha com os campos do topo, em ordem:\n"
                                    << linhas.join(QLatin1Char('\n')).toStdString();
        for (const Campo& c : campos) {
            const QString visivel = c.texto.trimmed();
            const qsizetype brancos = c.texto.indexOf(visivel);
            const double esperada = (c.esquerda + brancos * c.pontos * 20 * 0.6) / coluna;
            EXPECT_LE(std::abs(linhas[i].indexOf(visivel) - esperada), 1.0)
                << visivel.toStdString() << " em " << linhas[i].toStdString();
        }
        proxima = i + 1;
    }
}

}  // namespace teste
