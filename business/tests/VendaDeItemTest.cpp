#include "Currency.h"
#include "NotaDoCupom.h"
#include "VendaDeItem.h"

#include <gtest/gtest.h>

namespace {

Currency c(const char* texto) { return Currency::deTextoSql(QLatin1String(texto)); }

TEST(VendaDeItemTest, PrecoComDescontoEmTresCasasMetadeParaOPar)
{
    const struct {
        const char *preco, *taxa, *esperado;
    } casos[] = {
        {"4.599", "2", "4.507"},    // 4.50702
        {"1", "99.95", "0"},        // 0.0005: the even neighbour is 0.000
        {"3", "99.95", "0.002"},    // 0.0015: the even neighbour is 0.002
        {"5", "0.01", "5"},         // 4.9995: a half, 4.999 is odd, so up to 5.000
        {"10", "12.5", "8.75"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.preco + std::string(" - ") + caso.taxa);
        EXPECT_EQ(VendaDeItem::precoComDesconto(c(caso.preco), c(caso.taxa)), c(caso.esperado));
    }
}

TEST(VendaDeItemTest, IdentificacaoDoCupomNaNota)
{
    EXPECT_EQ(NotaDoCupom::identificacaoDoCupom(42, 3), QStringLiteral("TRIBUTADO PELO CF:42 CX:3"));
    EXPECT_EQ(NotaDoCupom::identificacaoDoCupom(0, 0), QStringLiteral("TRIBUTADO PELO CF: CX:"));
    EXPECT_EQ(NotaDoCupom::identificacaoDoCupom(123456789, 255), QStringLiteral("TRIBUTADO PELO CF:123456789 CX:255"));
}

}  // namespace
