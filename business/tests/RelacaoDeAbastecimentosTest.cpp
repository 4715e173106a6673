#include "RelacaoDeAbastecimentos.h"

#include <gtest/gtest.h>

namespace {

const AbastecimentoDoCupom bomba01{QStringLiteral("01"), QStringLiteral("1"), 123456.4, 123486.4};
const AbastecimentoDoCupom bomba02{QStringLiteral("02"), QStringLiteral("2"), 9876.5, 9906.5};
const AbastecimentoDoCupom bomba1{QStringLiteral("1"), QStringLiteral("2"), 1234.5, 1290.5};

// The text cut back into its printed lines, each with the blanks it ends in.
QStringList linhas(const QString& texto, int colunas)
{
    QStringList l;
    for (int i = 0; i < texto.size(); i += colunas)
        l << texto.mid(i, colunas);
    return l;
}

QString linha(const char* texto, int brancos)
{
    return QString::fromUtf8(texto) + QString(brancos, QLatin1Char(' '));
}

}  // namespace

TEST(RelacaoDeAbastecimentos, SemAbastecimentoETextoVazio)
{
    EXPECT_EQ(relacaoDeAbastecimentos({}, 48), QString());
}

TEST(RelacaoDeAbastecimentos, TextoCurtoCompletaALinhaSemPontoFinal)
{
    const QString texto = relacaoDeAbastecimentos({bomba01}, 48);
    EXPECT_EQ(texto, linha("Bomba 01, Bico 1, EI 123456 e EF 123486", 9));
}

struct CasoDeLinhas {
    QList<AbastecimentoDoCupom> abastecimentos;
    int colunas;
    QStringList esperadas;
};

class RelacaoEmLinhas : public ::testing::TestWithParam<CasoDeLinhas> {};

TEST_P(RelacaoEmLinhas, QuebraNasPalavrasEPreencheCadaLinha)
{
    const auto& caso = GetParam();
    const QString texto = relacaoDeAbastecimentos(caso.abastecimentos, caso.colunas);
    EXPECT_EQ(texto.size(), caso.colunas * caso.esperadas.size());
    EXPECT_EQ(linhas(texto, caso.colunas), caso.esperadas);
}

INSTANTIATE_TEST_SUITE_P(
    Larguras, RelacaoEmLinhas,
    ::testing::Values(
        CasoDeLinhas{{bomba01, bomba02},
                     48,
                     {linha("Bomba 01, Bico 1, EI 123456 e EF 123486;Bomba", 3),
                      linha("02, Bico 2, EI 009876 e EF 009906.", 14)}},
        CasoDeLinhas{{bomba01, bomba02},
                     40,
                     {linha("Bomba 01, Bico 1, EI 123456 e EF", 8),
                      linha("123486;Bomba 02, Bico 2, EI 009876 e EF", 1), linha("009906.", 33)}},
        // A word ending exactly at a line's end is followed with no blank.
        CasoDeLinhas{{bomba1},
                     10,
                     {linha("Bomba 1,", 2), linha("Bico 2, EI", 0), linha("001234 e", 2), linha("EF 001290.", 0)}}));

// A text as long as the line gets its "." and no padding: one character
// more than the width.
TEST(RelacaoDeAbastecimentos, TextoDoTamanhoDaLarguraGanhaSoOPonto)
{
    EXPECT_EQ(relacaoDeAbastecimentos({bomba1}, 38), QStringLiteral("Bomba 1, Bico 2, EI 001234 e EF 001290."));
    EXPECT_EQ(relacaoDeAbastecimentos({bomba1}, 39), QStringLiteral("Bomba 1, Bico 2, EI 001234 e EF 001290 "));
}
