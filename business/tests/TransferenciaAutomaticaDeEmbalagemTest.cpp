#include "Currency.h"
#include "TransferenciaAutomaticaDeEmbalagem.h"

#include <gtest/gtest.h>

namespace {

// One box more than the rounded shortfall; a shortfall of exactly half a box
// rounds to the even neighbour.
TEST(TransferenciaAutomaticaDeEmbalagemTest, CaixasParaCobrirAFalta)
{
    struct Caso {
        float estoque;
        double saida;
        int fator;
        double caixas;
    };
    const Caso casos[] = {
        {-5, 0, 12, 1},  {2, 10, 12, 2},  {-30, 0, 12, 3}, {-42, 0, 12, 5},
        {0, 0, 12, 1},   {1, 0, 6, 1},    {-18, 0, 12, 3}, {40, 0, 12, -2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.estoque << " " << c.saida << " " << c.fator);
        EXPECT_EQ(TransferenciaAutomaticaDeEmbalagem::unidadesDeBaixa(c.estoque, c.saida, Currency::deInteiro(c.fator)),
                  c.caixas);
    }
}

}  // namespace
