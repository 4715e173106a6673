#include "CaixaCBC04EmProcesso.h"
#include "EsperaComPrazo.h"
#include "TesteDaRetaguarda.h"

#include <gtest/gtest.h>

namespace {

class EstradaDaRetaguarda : public teste::TesteDaRetaguarda {
protected:
    EstradaDaRetaguarda()
        : TesteDaRetaguarda(QStringLiteral(ZAV), QStringLiteral(ECFSIM), QStringLiteral(VARNELO))
    {
    }
};

// The day sold at the till (both fuels, the fiscal day closed), then the
// office on the day after: the manager logs in and reconciles each tank at
// its book's litres, every difference nought.
TEST_F(EstradaDaRetaguarda, DiaVendidoComTanquesConciliados)
{
    teste::CaixaCBC04EmProcesso caixa{QStringLiteral(CBC04SIM)};
    teste::ProgramaEmProcesso hidrax{QStringLiteral(HIDRAX)};
    ASSERT_NO_FATAL_FAILURE(venderODia(caixa, hidrax));
    ASSERT_NO_FATAL_FAILURE(iniciarVarnelo());
    ASSERT_NO_FATAL_FAILURE(entrarNaRetaguarda());
    ASSERT_NO_FATAL_FAILURE(conciliarTanques());
    EXPECT_EQ(estacao.coluna(QStringLiteral("SELECT Qt_Diferenca FROM SisTubulacao ORDER BY Cd_SisTubulacao")),
              (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_TRUE(retaguarda.errosAdiados().isEmpty());
    EXPECT_TRUE(hidrax.rodando());
}

}  // namespace
