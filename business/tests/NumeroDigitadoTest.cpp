/*
 * Checks how a typed cell is read as a number: a value is put in one cell of a new sheet, wrapped
 * in a NumeroDigitado, and then queried and converted. Text has to follow the Brazilian form, a
 * comma before the decimals and dots between groups of three digits, or the conversion throws
 * TipoIncompativel. The state queries are checked beside the conversions because a blank cell is
 * not a number and still converts to 0.
 */
#include "Data.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "NumeroDigitado.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using teste::erroDe;

// The cell B7 holding what was typed.
NumeroDigitado digitado(const Variant& celula)
{
    Planilha planilha(QStringLiteral("P"));
    // Row 7, column 2 is the B7 that the error text must name; the empty second member means the
    // cell has no formula.
    planilha.definirCelula(7, 2, {celula, {}});
    return NumeroDigitado(planilha, 7, 2);
}

}  // namespace

TEST(NumeroDigitado, TextoLidoAoModoBrasileiroEstritamente)
{
    struct Caso {
        const char* texto;
        std::optional<double> numero;  // nullopt: no number
    };
    // A dot counts only before a full group of three, so "1.234,5" is 1234.5 while "7.5" is
    // refused instead of becoming 75.
    const Caso casos[] = {
        {"7,5", 7.5},
        {"1.234,5", 1234.5},
        {"12.345.678", 12345678},
        {"1.234.567,891", 1234567.891},
        {"1234,5", 1234.5},
        {"007", 7},
        {"-3", -3},
        {"+2,25", 2.25},
        {"-1.000", -1000},
        {"  12,5 ", 12.5},
        {"0,000001", 0.000001},
        {"7.5", std::nullopt},  // a dot that groups no thousands
        {"1.23", std::nullopt},
        {"1.2345", std::nullopt},
        {"12.34.567", std::nullopt},
        {".5", std::nullopt},
        {"1.", std::nullopt},
        {"1.234.56", std::nullopt},
        {",5", std::nullopt},
        {"7,", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1,234.5", std::nullopt},
        {"R$ 3,00", std::nullopt},
        {"3,00 R$", std::nullopt},
        {"1e1", std::nullopt},
        {"sete", std::nullopt},
        {"- 3", std::nullopt},
        {"+-3", std::nullopt},
        {"1 234", std::nullopt},
        {"12%", std::nullopt},
        {"   ", std::nullopt},
        {"\xc2\xa0", std::nullopt},  // a no-break space
        {"\xd9\xa3", std::nullopt},  // an Arabic-Indic three
        {"True", std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const NumeroDigitado n = digitado(QString::fromUtf8(c.texto));
        // Text made of blanks still counts as typed, unlike the empty text of the next test.
        EXPECT_FALSE(n.vazio());
        ASSERT_EQ(n.ehNumero(), c.numero.has_value());
        if (c.numero) {
            EXPECT_DOUBLE_EQ(n.paraDouble(), *c.numero);
        } else {
            const Erro e = erroDe([&] { n.paraDouble(); });
            EXPECT_EQ(e.numero(), ErroNumero::TipoIncompativel);
            EXPECT_EQ(e.descricao(), QStringLiteral("Tipos incompatíveis: a célula B7 (\"%1\") não é um número")
                                         .arg(QString::fromUtf8(c.texto)));
        }
    }
}

// Numbers are taken as they are; dates and booleans are no count; an empty
// cell or text is nothing typed and reads as 0.
TEST(NumeroDigitado, CelulasQueNaoSaoTexto)
{
    EXPECT_DOUBLE_EQ(digitado(12.5).paraDouble(), 12.5);
    // A unit is a ten-thousandth, so -5 units are -0.0005 and must arrive unchanged.
    EXPECT_EQ(digitado(Currency::deUnidades(-5)).paraCurrency(), Currency::deUnidades(-5));
    for (const Variant& v : {Variant(), Variant(QString())}) {
        const NumeroDigitado n = digitado(v);
        EXPECT_TRUE(n.vazio());
        EXPECT_FALSE(n.ehNumero());
        EXPECT_EQ(n.paraDouble(), 0);
        EXPECT_EQ(n.paraCurrency(), Currency());
    }
    for (const Variant& v : {Variant(true), Variant(Data::civil(QDate(2024, 5, 7)))}) {
        const NumeroDigitado n = digitado(v);
        EXPECT_FALSE(n.vazio());
        EXPECT_FALSE(n.ehNumero());
        EXPECT_EQ(erroDe([&] { n.paraCurrency(); }).numero(), ErroNumero::TipoIncompativel);
    }
}

// An amount typed as text keeps its four decimals exactly, the fifth
// rounding half to even; one past the money range overflows.
TEST(NumeroDigitado, TextoComoDinheiro)
{
    struct Caso {
        const char* texto;
        int64_t unidades;
    };
    // "0,00005" is half a unit and goes to the even 0; "0,00015" is 1.5 units and goes to the even
    // 2.
    const Caso casos[] = {
        {"1.234,5678", 12345678},
        {"0,00005", 0},
        {"0,00015", 2},
        {"-922.337.203.685.477,5807", -9223372036854775807LL},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(digitado(QString::fromUtf8(c.texto)).paraCurrency().unidades(), c.unidades) << c.texto;
    // 10^15 needs 10^19 units, more than the 9.22 * 10^18 that 64 signed bits hold.
    EXPECT_EQ(erroDe([] { digitado(QStringLiteral("1.000.000.000.000.000")).paraCurrency(); }).numero(),
              ErroNumero::Overflow);
}
