/*
 * Checks how Variant and Currency convert between numbers, text, dates and money, and which error
 * number a refused conversion raises. Expected failures run inside lambdas handed to numeroDoErro,
 * which gives the number raised, or 0 when the call goes through. The earlier tests pin single
 * examples of rounding, errors and pt-BR text; the last drives a table of range edges through
 * several source subtypes, so one value must give the same answer whatever it is converted from.
 * The tests share no state and can run in any order.
 */
#include "Data.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "Variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using teste::numeroDoErro;

TEST(Variant, InteirosArredondamMetadeParaPar)
{
    struct Caso { double entrada; int32_t esperado; };
    // Ties go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4; 2.4999 is no tie and simply
    // rounds down.
    for (const Caso c : {Caso{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4999, 2}, {-0.5, 0}, {1.5, 2}})
        EXPECT_EQ(Variant(c.entrada).paraLong(), c.esperado) << c.entrada;
}

TEST(Variant, ErrosDeConversao)
{
    // A value outside the target's range is an Overflow, while text that is no number is a type
    // mismatch: two errors a caller can tell apart.
    EXPECT_EQ(numeroDoErro([] { Variant(int32_t(256)).paraByte(); }), ErroNumero::Overflow);
    EXPECT_EQ(numeroDoErro([] { Variant(int32_t(-1)).paraByte(); }), ErroNumero::Overflow);
    EXPECT_EQ(numeroDoErro([] { Variant(40000.0).paraInteger(); }), ErroNumero::Overflow);
    EXPECT_EQ(numeroDoErro([] { Variant("abc").paraLong(); }), ErroNumero::TipoIncompativel);
    EXPECT_EQ(numeroDoErro([] { Variant::null().paraString(); }), ErroNumero::UsoInvalidoDeNull);
    // An empty Variant is not a Null: it converts quietly to 0 or to empty text, where the Null
    // above raises.
    EXPECT_EQ(Variant().paraLong(), 0);
    EXPECT_EQ(Variant().paraString(), QString());
}

TEST(Variant, TextoSegueOPadraoBrasileiro)
{
    EXPECT_EQ(Variant(1.5).paraString(), QStringLiteral("1,5"));
    EXPECT_EQ(Variant(QStringLiteral("1.234,56")).paraDouble(), 1234.56);
    EXPECT_EQ(Variant(Currency::deUnidades(12345)).paraString(), QStringLiteral("1,2345"));
    EXPECT_EQ(Variant(QStringLiteral("0,0001")).paraCurrency(), Currency::deUnidades(1));
    EXPECT_TRUE(Variant(QStringLiteral("Verdadeiro")).paraBoolean());
    // True is -1 as a number, not 1, which matters wherever a Boolean is stored or compared as an
    // integer.
    EXPECT_EQ(Variant(true).paraLong(), -1);
    EXPECT_EQ(Variant(Data::civil(QDate(2009, 3, 5), QTime(14, 5, 9))).paraString(),
              QStringLiteral("05/03/2009 14:05:09"));
}

TEST(Currency, ArredondaMetadeParaParETextoExato)
{
    // A unit is a ten-thousandth: 1.23456 is 12345.6 units and rounds to 12346.
    EXPECT_EQ(Currency::deDouble(1.23456).unidades(), 12346);
    EXPECT_EQ(Currency::deDouble(-1.23454).unidades(), -12345);
    // As SQL text these are exact ties, 2.5 and 3.5 units, so they go to 2 and 4.
    EXPECT_EQ(Currency::deTextoSql(QStringLiteral("0.00025")).unidades(), 2);
    EXPECT_EQ(Currency::deTextoSql(QStringLiteral("0.00035")).unidades(), 4);
    // Digits past the fifth place make a tie more than half.
    EXPECT_EQ(Currency::deTextoSql(QStringLiteral("0.000250001")).unidades(), 3);
    EXPECT_EQ(Currency::deTextoSql(QStringLiteral("-0.00004999")).unidades(), 0);
    // Starts false so that the check below proves the parse itself reported success.
    bool ok = false;
    EXPECT_EQ(Currency::deTextoSql(QStringLiteral("-922337203685477.5807"), &ok).unidades(),
              std::numeric_limits<int64_t>::min() + 1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Currency::deUnidades(-5000).paraTextoSql(), QStringLiteral("-0.5"));
    EXPECT_EQ(numeroDoErro([] { Currency::deDouble(1e300); }), ErroNumero::Overflow);
}

// The edges of every integral conversion from a Double, from pt-BR text, from
// a Currency and from the integer subtypes the value fits: rounded half to
// even first, then checked against the range, so x.5 just past an edge lands
// inside it when the edge is even.
TEST(Variant, ConversoesInteirasNasBordas)
{
    enum Destino { Byte, Integer, Long };
    const char* const nomes[] = {"Byte", "Integer", "Long"};
    // esperado counts only where cabe is true; the refused rows carry 0 as filler.
    const struct {
        Destino destino;
        double entrada;
        bool cabe;
        double esperado;
    } casos[] = {
        {Byte, 0, true, 0},
        {Byte, 255, true, 255},
        {Byte, -0.5, true, 0},
        {Byte, 254.5, true, 254},
        {Byte, 255.5, false, 0},
        {Byte, 256, false, 0},
        {Byte, -1, false, 0},
        {Byte, -0.51, false, 0},
        {Integer, 32767, true, 32767},
        {Integer, -32768, true, -32768},
        {Integer, 32766.5, true, 32766},
        {Integer, -32768.5, true, -32768},
        {Integer, 32767.5, false, 0},
        {Integer, 32768, false, 0},
        {Integer, -32769, false, 0},
        {Integer, -32769.5, false, 0},
        {Long, 2147483647, true, 2147483647},
        {Long, -2147483648.0, true, -2147483648.0},
        {Long, 2147483646.5, true, 2147483646},
        {Long, -2147483648.5, true, -2147483648.0},
        {Long, 2147483647.5, false, 0},
        {Long, 2147483648.0, false, 0},
        {Long, -2147483649.0, false, 0},
    };
    const auto converter = [](const Variant& v, Destino d) -> double {
        switch (d) {
        case Byte: return v.paraByte();
        case Integer: return v.paraInteger();
        case Long: return v.paraLong();
        }
        return 0;
    };
    // The second argument only carries the type to test. Fractions are turned away because the
    // casts below would truncate them, and the range is checked first because casting an
    // out-of-range double is undefined.
    const auto cabeEm = [](double x, auto tipo) {
        using T = decltype(tipo);
        return x == std::trunc(x) && x >= std::numeric_limits<T>::min() && x <= std::numeric_limits<T>::max();
    };
    for (const auto& c : casos) {
        // Two decimals are enough to write the table's values exactly, -0.51 included, and the
        // comma makes the text pt-BR. 255 ends up with five sources, 32768 with four and 254.5
        // with just these three.
        std::vector<Variant> origens{Variant(c.entrada), Variant(QString::number(c.entrada, 'f', 2).replace('.', ',')),
                                     Variant(Currency::deDouble(c.entrada))};
        if (cabeEm(c.entrada, int32_t()))
            origens.emplace_back(static_cast<int32_t>(c.entrada));
        if (cabeEm(c.entrada, int16_t()))
            origens.emplace_back(static_cast<int16_t>(c.entrada));
        for (const Variant& origem : origens) {
            SCOPED_TRACE(testing::Message() << "para " << nomes[c.destino] << " de " << origem.paraString().toStdString()
                                            << " (tipo " << int(origem.tipo()) << ")");
            double obtido = 0;
            // A conversion that raises never assigns obtido, so the value is compared only for the
            // rows that fit.
            EXPECT_EQ(numeroDoErro([&] { obtido = converter(origem, c.destino); }), c.cabe ? 0 : ErroNumero::Overflow);
            if (c.cabe) {
                EXPECT_EQ(obtido, c.esperado);
            }
        }
    }
}
