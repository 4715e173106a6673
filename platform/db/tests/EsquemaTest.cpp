#include "EsquemaEmMemoria.h"

#include <gtest/gtest.h>
#include <memory>

using namespace db;

// A fixture's catalogue that outlives its test must not stay installed: the
// next test's record sets would read its freed columns.
TEST(Esquema, OInstaladoQueSaiDeCenaDeixaDeSerOAtual)
{
    auto temporario = std::make_unique<EsquemaEmMemoria>();
    Esquema::instalar(temporario.get());
    temporario.reset();
    EXPECT_EQ(Esquema::atual(), nullptr);
}

TEST(Esquema, OutroQueSaiDeCenaNaoDesinstalaOAtual)
{
    EsquemaEmMemoria instalado;
    Esquema::instalar(&instalado);
    { EsquemaEmMemoria outro; }
    EXPECT_EQ(Esquema::atual(), &instalado);
    Esquema::instalar(nullptr);
}
