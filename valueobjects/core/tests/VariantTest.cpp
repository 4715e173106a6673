#include "Data.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "Variant.h"

#include <gtest/gtest.h>

using teste::numeroDoErro;

TEST(Variant, InteirosArredondamMetadeParaPar)
{
    struct Caso { double entrada; int32_t esperado; };
    for (const Caso c : {Caso{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4999, 2}, {-0.5, 0}, {1.5, 2}})
        EXPECT_EQ(Variant(c.entrada).paraLong(), c.esperado) << c.entrada;
}

TEST(Variant, ErrosDeConversao)
{
    EXPECT_EQ(numeroDoErro([] { Variant(int32_t(256)).paraByte(); }), ErroNumero::Overflow);
    EXPECT_EQ(numeroDoErro([] { Variant(int32_t(-1)).paraByte(); }), ErroNumero::Overflow);
    EXPECT_EQ(numeroDoErro([] { Variant(40000.0).paraInteger(); }), ErroNumero::Overflow);
    EXPECT_EQ(numeroDoErro([] { Variant("abc").paraLong(); }), ErroNumero::TipoIncompativel);
    EXPECT_EQ(numeroDoErro([] { Variant::null().paraString(); }), ErroNumero::UsoInvalidoDeNull);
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
    EXPECT_EQ(Variant(true).paraLong(), -1);
    EXPECT_EQ(Variant(Data::civil(QDate(2009, 3, 5), QTime(14, 5, 9))).paraString(),
              QStringLiteral("05/03/2009 14:05:09"));
}

TEST(Currency, ArredondaMetadeParaParETextoExato)
{
    EXPECT_EQ(Currency::deDouble(1.23456).unidades(), 12346);
    EXPECT_EQ(Currency::deDouble(-1.23454).unidades(), -12345);
    EXPECT_EQ(Currency::deTextoSql(QStringLiteral("0.00025")).unidades(), 2);
    EXPECT_EQ(Currency::deTextoSql(QStringLiteral("0.00035")).unidades(), 4);
    // Digits past the fifth place make a tie more than half.
    EXPECT_EQ(Currency::deTextoSql(QStringLiteral("0.000250001")).unidades(), 3);
    EXPECT_EQ(Currency::deTextoSql(QStringLiteral("-0.00004999")).unidades(), 0);
    bool ok = false;
    EXPECT_EQ(Currency::deTextoSql(QStringLiteral("-922337203685477.5807"), &ok).unidades(),
              std::numeric_limits<int64_t>::min() + 1);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Currency::deUnidades(-5000).paraTextoSql(), QStringLiteral("-0.5"));
    EXPECT_EQ(numeroDoErro([] { Currency::deDouble(1e300); }), ErroNumero::Overflow);
}
