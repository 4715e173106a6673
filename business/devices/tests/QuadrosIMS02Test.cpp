#include "QuadrosIMS02.h"

#include <gtest/gtest.h>

namespace {

// Each sum worked by hand, pair by pair.
TEST(QuadrosIMS02, CheckSomaParesHexadecimais)
{
    struct Caso {
        const char* trecho;
        const char* esperado;
    };
    const Caso casos[] = {
        {"", "00"},
        {"0A", "0A"},       // one digit: leading zero
        {"1234", "46"},     // 0x12 + 0x34
        {"FF02", "01"},     // 0xFF + 0x02 = 0x101, less 256
        {"FFFF02", "00"},   // 0xFF + 0xFF = 0x1FE, less 256 = 0xFE; + 2 = 256, less 256
        {"1G10", "11"},     // "1G" is the 1 it starts with; + 0x10
        {"G110", "10"},     // a pair starting with "G" counts 0
        {"&LR0", "00"},     // "&L" and "R0" count 0
        {"10A", "1A"},      // the odd last character alone: 0x10 + 0xA
        {"10Z", "10"},      // ... and counts 0 when not a digit
        {"ab", "AB"},       // lower-case digits read, written upper-case
    };
    for (const Caso& c : casos)
        EXPECT_EQ(QuadrosIMS02::calcularCheck(QString::fromLatin1(c.trecho)), QLatin1String(c.esperado)) << c.trecho;
}

// "&L" and "R" + first digit count 0: the second and third digits as one
// byte plus the fourth.
TEST(QuadrosIMS02, PedidoPorNumero)
{
    EXPECT_EQ(QuadrosIMS02::registroPorNumero(123), QStringLiteral("(&LR012315)"));  // 0x12 + 3
    EXPECT_EQ(QuadrosIMS02::registroPorNumero(5), QStringLiteral("(&LR000505)"));    // 0 + 5
    EXPECT_EQ(QuadrosIMS02::registroPorNumero(9999), QStringLiteral("(&LR9999A2)")); // 0x99 + 9
    EXPECT_EQ(QuadrosIMS02::registroPorNumero(1000), QStringLiteral("(&LR100000)"));
    // Five digits: the last one stays outside the sum.
    EXPECT_EQ(QuadrosIMS02::registroPorNumero(10000), QStringLiteral("(&LR1000000)"));
    EXPECT_EQ(QuadrosIMS02::registroPorNumero(25783), QStringLiteral("(&LR257835F)"));  // 0x57 + 8
}

}  // namespace
