#include "Currency.h"
#include "Variant.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The bound of a typed amount on each side of zero, as an amount and as
// the pt-BR text a user types; the text's own rounding to four places
// decides where it falls.
TEST(CurrencyDigitavel, LimiteDosDoisLados)
{
    const struct {
        const char* texto;
        bool digitavel;
    } casos[] = {
        {"0", true},
        {"99.999.999.999,9999", true},
        {"99999999999,99994", true},
        {"99999999999,99995", false},
        {"100.000.000.000", false},
        {"100000000000,0001", false},
        {"-99.999.999.999,9999", true},
        {"-100.000.000.000", false},
        {"100.000.000.000.000,00", false},
        {"922337203685477,5807", false},
        {"1234567890123456", false},
        {"-1234567890123456789", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const Variant digitado(QString::fromUtf8(c.texto));
        EXPECT_EQ(digitado.moedaAlemDoDigitavel(), !c.digitavel);
    }
    const int64_t limite = Currency::LimiteDoDigitado;
    for (const int64_t unidades : {limite - 1, -(limite - 1)})
        EXPECT_TRUE(Currency::deUnidades(unidades).digitavel()) << unidades;
    for (const int64_t unidades :
         {limite, -limite, limite + 1, std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()})
        EXPECT_FALSE(Currency::deUnidades(unidades).digitavel()) << unidades;
}

// What is no number is not an amount too large: the box's other rules
// answer for it.
TEST(CurrencyDigitavel, OQueNaoENumeroNaoEstaAlem)
{
    for (const Variant& v : {Variant(QStringLiteral("abc")), Variant(QString()), Variant::null()})
        EXPECT_FALSE(v.moedaAlemDoDigitavel());
    EXPECT_TRUE(Variant(1e300).moedaAlemDoDigitavel());
    EXPECT_FALSE(Variant(Currency::deInteiro(59)).moedaAlemDoDigitavel());
}

}  // namespace
