#include "AvaliadorDeFormulas.h"
#include "Data.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A fuel-sales sheet with room for formulas in row 10: numbers in B4:E5,
// a text, a boolean and a date beside them.
Planilha mapa()
{
    Planilha p(QStringLiteral("MAPA"));
    const double valores[2][4] = {{12, 0, 7.5, 100}, {1.25, 2, 0, 0.5}};
    for (int linha = 0; linha < 2; ++linha)
        for (int coluna = 0; coluna < 4; ++coluna)
            p.definirValor(linha + 4, coluna + 2, valores[linha][coluna]);
    p.definirValor(QStringLiteral("A4"), QStringLiteral("DIA"));
    p.definirValor(QStringLiteral("G4"), QStringLiteral("texto"));
    p.definirValor(QStringLiteral("G5"), true);
    p.definirValor(QStringLiteral("H4"), Data::civil(QDate(2024, 3, 5)));  // day number 45356
    p.definirValor(QStringLiteral("F4"), QStringLiteral("=SUM(B4:E4)"));
    p.definirValor(QStringLiteral("F5"), QStringLiteral("=SUM(B5:E5)"));
    return p;
}

}  // namespace

TEST(AvaliadorDeFormulas, SomasEContasDasNossasPlanilhas)
{
    struct Caso {
        const char* formula;
        std::optional<double> resultado;  // nullopt: left for the spreadsheet program
    };
    const Caso casos[] = {
        {"= E4 - D4", 92.5},
        {"=E4-D9", 100},  // an empty cell counts as 0
        {"=SUM(B4:E5)", 123.25},
        {"=sum($E$5:B4)", 123.25},  // any two corners, any case, fixed references
        {"=SUM(F4:F5)", 123.25},    // formulas summed by their results
        {"=F4+F5", 123.25},
        {"=SUM(B4,C5,1.5)+E4", 115.5},
        {"=SUM(A4:H5)", 45602.5},  // the totals of F counted, texts and booleans passed over, the date by its day number
        {"=SUM(G4)", 0},          // a lone reference too
        {"=-(B4+C5)*2/4", -7},
        {"=2*3+4", 10},
        {"=+B5", 1.25},
        {"=1E2+.5", 100.5},
        {"=G5+1", 2},  // a boolean in arithmetic
        {"=H4-45000", 356},
        {"=SUM(SUM(B4:C4),(D4))", 19.5},
        {"=G4+1", std::nullopt},  // a text in arithmetic
        {"=B4/C4", std::nullopt},  // division by zero
        {"=AVERAGE(B4:E4)", std::nullopt},
        {"=Plan2!B4", std::nullopt},
        {"=SUM(Plan2!B4:B5)", std::nullopt},
        {"=SUM(B:B)", std::nullopt},
        {"=B4:C4", std::nullopt},
        {"=\"a\"&\"b\"", std::nullopt},
        {"=B4>1", std::nullopt},
        {"=B4^2", std::nullopt},
        {"=TOTAL", std::nullopt},
        {"=SUM()", std::nullopt},
        {"=SUM(B4", std::nullopt},
        {"=(B4", std::nullopt},
        {"=B4 C4", std::nullopt},
        {"=", std::nullopt},
        {"=1E999", std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.formula);
        Planilha p = mapa();
        p.definirValor(QStringLiteral("B10"), QString::fromUtf8(c.formula));
        AvaliadorDeFormulas avaliador(p);
        const std::optional<double> r = avaliador.resultado({10, 2});
        ASSERT_EQ(r.has_value(), c.resultado.has_value());
        if (r) {
            EXPECT_DOUBLE_EQ(*r, *c.resultado);
        }
    }
}

// A formula that depends on one without a result has none either; a
// circle has none; a plain value is no formula.
TEST(AvaliadorDeFormulas, DependenciasSemResultadoECirculos)
{
    Planilha p = mapa();
    p.definirValor(QStringLiteral("B20"), QStringLiteral("=AVERAGE(B4:E4)"));
    p.definirValor(QStringLiteral("B21"), QStringLiteral("=SUM(B19:B20)"));
    p.definirValor(QStringLiteral("C20"), QStringLiteral("=C21+1"));
    p.definirValor(QStringLiteral("C21"), QStringLiteral("=SUM(C20)"));
    p.definirValor(QStringLiteral("D20"), QStringLiteral("=D20"));
    p.definirValor(QStringLiteral("E20"), QStringLiteral("=F4*2"));
    AvaliadorDeFormulas avaliador(p);
    for (const char* celula : {"B20", "B21", "C20", "C21", "D20", "B4", "Z99"})
        EXPECT_FALSE(avaliador.resultado(Planilha::posicaoDe(QLatin1String(celula))).has_value()) << celula;
    EXPECT_EQ(avaliador.resultado({20, 5}), 239.0);
}

// Long chains of formulas are worked out in the order a sheet is saved
// (row by row); nesting beyond reach is left without a result, not a crash.
TEST(AvaliadorDeFormulas, CadeiasLongasENinhosFundos)
{
    Planilha p(QStringLiteral("P"));
    p.definirValor(1, 1, 1.0);
    for (int linha = 2; linha <= 5000; ++linha)
        p.definirValor(linha, 1, QStringLiteral("=A%1+1").arg(linha - 1));
    p.definirValor(1, 2, QStringLiteral("=") + QString(10000, u'(') + QStringLiteral("1") + QString(10000, u')'));
    p.definirValor(1, 3, QStringLiteral("=C2+1"));
    for (int linha = 2; linha <= 5000; ++linha)
        p.definirValor(linha, 3, QStringLiteral("=C%1+1").arg(linha + 1));
    AvaliadorDeFormulas avaliador(p);
    for (int linha = 2; linha <= 5000; ++linha)
        ASSERT_EQ(avaliador.resultado({linha, 1}), double(linha));
    EXPECT_FALSE(avaliador.resultado({1, 2}).has_value());
    EXPECT_FALSE(avaliador.resultado({1, 3}).has_value());
}
