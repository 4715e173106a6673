#include "EsperaComPrazo.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

// An event that never comes fails within its bound, naming the event; one
// that comes late within the bound passes as soon as it comes.
TEST(EsperaComPrazo, EventoQueNuncaVemFalhaComSeuNomeDentroDoPrazo)
{
    constexpr int Prazo = 300;
    QElapsedTimer relogio;
    relogio.start();
    const ::testing::AssertionResult r = teste::esperarPor("a janela de login", [] { return false; }, Prazo);
    const qint64 gasto = relogio.elapsed();
    EXPECT_FALSE(r);
    EXPECT_NE(std::string(r.message()).find("a janela de login"), std::string::npos) << r.message();
    EXPECT_NE(std::string(r.message()).find("300 ms"), std::string::npos) << r.message();
    EXPECT_GE(gasto, Prazo);
    EXPECT_LT(gasto, Prazo + 1000);
}

TEST(EsperaComPrazo, EventoQueVemTerminaAEsperaQuandoVem)
{
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_TRUE(teste::esperarPor("o arquivo", [&] { return relogio.elapsed() >= 100; }, 60000));
    EXPECT_LT(relogio.elapsed(), 5000);
}

}  // namespace
