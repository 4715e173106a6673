#include "Currency.h"
#include "Erro.h"
#include "ErroLancado.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The product of two amounts is exact up to the fifth place, which rounds
// to the even neighbour.
TEST(CurrencyProduto, ExatoComEmpateParaOPar)
{
    const struct {
        int64_t a;
        int64_t b;
        int64_t produto;
    } casos[] = {
        {25'990, 35'000, 90'965},         // 2.599 x 3.5 = 9.0965
        {5'000, 20'501, 10'250},          // 1.02505: tie, 0 is even
        {5'000, 20'503, 10'252},          // 1.02515: tie, up to the even 2
        {-5'000, 20'501, -10'250},
        {-5'000, 20'503, -10'252},
        {1, 1, 0},                        // 0.00000001
        {1, 5'000, 0},                    // 0.00005: tie, to 0
        {3, 5'000, 2},                    // 0.00015: tie, to 0.0002
        {1, 5'001, 1},                    // just over the tie
        {-1, 5'001, -1},
        {std::numeric_limits<int64_t>::max(), 10'000, std::numeric_limits<int64_t>::max()},
        {std::numeric_limits<int64_t>::min(), 10'000, std::numeric_limits<int64_t>::min()},
        // The exact product passes far beyond 64 bits before it is scaled back.
        {3'000'000'000'000'000, 30'000, 9'000'000'000'000'000},
    };
    for (const auto& c : casos)
        EXPECT_EQ((Currency::deUnidades(c.a) * Currency::deUnidades(c.b)).unidades(), c.produto)
            << c.a << " x " << c.b;
}

// Over a divisor and to fewer places the exact product is rounded once.
TEST(CurrencyProduto, SobreUmDivisorArredondadoUmaVez)
{
    const struct {
        int64_t a;
        int64_t b;
        int64_t divisor;
        int casas;
        int64_t resultado;
    } casos[] = {
        {60'000, 1'001'250, 100, 4, 60'075},  // 6 x 100.125 / 100 = 6.0075
        {5'001, 2'500, 1, 2, 1'300},          // 0.5001 x 0.25 = 0.125025
        {5'000, 2'500, 1, 2, 1'200},          // 0.125: tie, to 0.12
        {-5'001, 2'500, 1, 2, -1'300},
        {25'000, 60'000, 3'000, 2, 0},        // 2.5 x 6 / 3000 = 0.005: tie, to the even 0.00
        {101, 5'000, 100, 4, 1},              // 0.0101 x 0.5 / 100 = 0.0000505
        {1, 500'000, 100, 4, 0},              // 0.00005: tie, to 0
        {12'345, 10'000, 1, 0, 10'000},       // 1.2345 to 1
    };
    for (const auto& c : casos)
        EXPECT_EQ(Currency::deUnidades(c.a).vezesSobre(Currency::deUnidades(c.b), c.divisor, c.casas).unidades(),
                  c.resultado)
            << c.a << " x " << c.b << " / " << c.divisor;
}

TEST(CurrencyProduto, ForaDoAlcanceEhOverflow)
{
    for (const auto& [a, b] : {std::pair{std::numeric_limits<int64_t>::max(), int64_t(10'001)},
                               {std::numeric_limits<int64_t>::min(), int64_t(-10'000)},
                               {int64_t(3'100'000'000'000'000'000), int64_t(30'000)}}) {
        const Erro e = teste::erroDe([&] { (void)(Currency::deUnidades(a) * Currency::deUnidades(b)); });
        EXPECT_EQ(e.numero(), ErroNumero::Overflow) << a << " x " << b;
    }
}

// An amount rounded to fewer places: an exact tie goes to the even
// neighbour, whatever a double of it would be (1.005 reads 1.00499999...
// and 1.015 reads 1.01499999... as doubles); anything else to the nearest.
TEST(CurrencyProduto, ArredondadoAoParSemDouble)
{
    const struct {
        int64_t unidades;
        int casas;
        int64_t resultado;
    } casos[] = {
        {150, 2, 200},         // 0.015: tie, to 0.02
        {250, 2, 200},         // 0.025: tie, to 0.02
        {135, 2, 100},         // 0.0135 to 0.01
        {10'050, 2, 10'000},   // 1.005: tie, to 1.00
        {10'150, 2, 10'200},   // 1.015: tie, to 1.02
        {35'250, 2, 35'200},   // 3.525: tie, to 3.52
        {80'850, 2, 80'800},   // 8.085: tie, to 8.08
        {35'251, 2, 35'300},   // just over
        {35'249, 2, 35'200},   // just under
        {-35'250, 2, -35'200},
        {-10'150, 2, -10'200},
        {5'450, 2, 5'400},     // 0.545: tie, to 0.54
        {25'000, 0, 20'000},   // 2.5 to 2
        {35'000, 0, 40'000},   // 3.5 to 4
        {12'345, 3, 12'340},   // 1.2345: tie, to 1.234
        {12'345, 4, 12'345},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Currency::deUnidades(c.unidades).arredondado(c.casas).unidades(), c.resultado)
            << c.unidades << " to " << c.casas;
    // Every four-place tie of a cent, of either sign, up to 1 000.00: the
    // even cent each time.
    for (int64_t centavo = -100'000; centavo < 100'000; ++centavo) {
        const Currency empate = Currency::deUnidades(centavo * 100 + 50);
        const int64_t par = centavo % 2 == 0 ? centavo : centavo + 1;
        ASSERT_EQ(empate.arredondado(2).unidades(), par * 100) << empate.paraTextoSql().toStdString();
    }
}

// An amount times a double is the amount times the double's shortest
// decimal, exactly, to four places, half to even.
TEST(CurrencyProduto, VezesUmDoubleExato)
{
    const struct {
        int64_t a;
        double f;
        int64_t produto;
    } casos[] = {
        {21'198, 336.75, 7'138'426},     // 713.84265: tie, to the even 713.8426
        {21'198, -336.75, -7'138'426},
        {10'001, 0.5, 5'000},            // 0.50005: tie, to 0.5000
        {10'003, 0.5, 5'002},            // 0.50015: tie, to 0.5002
        {75'000, 0.17, 12'750},          // 7.5 x 0.17 = 1.275, exact
        {54'500, 0.1, 5'450},            // 5.45 x 0.1 = 0.545
        {10'000, 1e-9, 0},
        {10'000, 1e-30, 0},
        {10'000, 1e5, 1'000'000'000},    // 1 x 100000
        {12'345, 3.0, 37'035},
        {0, 1e300, 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ((Currency::deUnidades(c.a) * c.f).unidades(), c.produto) << c.a << " x " << c.f;
    for (const double f : {1e300, std::numeric_limits<double>::infinity(), 1e15}) {
        const Erro e = teste::erroDe([&] { (void)(Currency::deInteiro(10'000) * f); });
        EXPECT_EQ(e.numero(), ErroNumero::Overflow) << f;
    }
}

}  // namespace
