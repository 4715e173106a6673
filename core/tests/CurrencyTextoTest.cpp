#include "Currency.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "Variant.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int64_t maior = std::numeric_limits<int64_t>::max();
constexpr int64_t menor = std::numeric_limits<int64_t>::min();

// Both ends of the range as SQL text and as the pt-BR text a Variant shows.
const struct {
    int64_t unidades;
    const char* sql;
    const char* br;
} extremos[] = {
    {maior, "922337203685477.5807", "922337203685477,5807"},
    {menor, "-922337203685477.5808", "-922337203685477,5808"},
};

TEST(CurrencyTexto, ExtremosVaoETornamPeloTexto)
{
    for (const auto& e : extremos) {
        SCOPED_TRACE(e.sql);
        const Currency valor = Currency::deUnidades(e.unidades);
        EXPECT_EQ(valor.paraTextoSql(), QLatin1String(e.sql));
        bool ok = false;
        EXPECT_EQ(Currency::deTextoSql(QLatin1String(e.sql), &ok).unidades(), e.unidades);
        EXPECT_TRUE(ok);
        EXPECT_EQ(Variant(valor).paraString(), QLatin1String(e.br));
        EXPECT_EQ(Variant(QString::fromLatin1(e.br)).paraCurrency().unidades(), e.unidades);
    }
    EXPECT_EQ(Variant(QStringLiteral("-922.337.203.685.477,5808")).paraCurrency().unidades(), menor);
}

// The fifth place rounds half to even before the range is checked: a tie
// at an end stays inside only when the end is even.
TEST(CurrencyTexto, UmAlemDeCadaExtremoRecusado)
{
    const struct {
        const char* texto;
        bool aceito;
        int64_t unidades;
    } casos[] = {
        {"922337203685477.5808", false, 0},
        {"-922337203685477.5809", false, 0},
        {"922337203685478", false, 0},
        {"-922337203685478", false, 0},
        {"9223372036854775807", false, 0},
        {"922337203685477.58074", true, maior},
        {"922337203685477.58075", false, 0},
        {"-922337203685477.58085", true, menor},
        {"-922337203685477.580851", false, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        bool ok = !c.aceito;
        EXPECT_EQ(Currency::deTextoSql(QLatin1String(c.texto), &ok).unidades(), c.unidades);
        EXPECT_EQ(ok, c.aceito);
    }
}

// Out of range, pt-BR text read by a Variant overflows as any conversion does.
TEST(CurrencyTexto, VariantAlemDosExtremosEhOverflow)
{
    for (const char* texto : {"922337203685477,5808", "-922337203685477,5809", "-922.337.203.685.478"})
        EXPECT_EQ(teste::numeroDoErro([&] { Variant(QString::fromLatin1(texto)).paraCurrency(); }),
                  ErroNumero::Overflow)
            << texto;
}

}  // namespace
