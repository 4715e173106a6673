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

}  // namespace
