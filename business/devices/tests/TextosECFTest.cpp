#include "TextosECF.h"

#include "Currency.h"
#include "Data.h"
#include "Enumeracoes.h"
#include "FormatoBR.h"
#include "RelogioFalso.h"
#include "ErroLancado.h"

#include <gtest/gtest.h>
#include <ostream>

using teste::numeroDoErro;

namespace {

struct Ajuste {
    double quantidade;
    int64_t preco;   // ten-thousandths
    double ajustada;
};

class AjusteDaQuantidade : public ::testing::TestWithParam<Ajuste> {};

TEST_P(AjusteDaQuantidade, SobeMilesimosAteOCorteIgualarOArredondamento)
{
    EXPECT_DOUBLE_EQ(TextosECF::ajustarQuantidade(GetParam().quantidade, Currency::deUnidades(GetParam().preco)),
                     GetParam().ajustada);
}

INSTANTIATE_TEST_SUITE_P(Casos, AjusteDaQuantidade,
                         ::testing::Values(Ajuste{10.333, 29990, 10.334}, Ajuste{2, 34590, 2.001},
                                           Ajuste{0.5, 69700, 0.5}, Ajuste{1.5, 23300, 1.503},
                                           Ajuste{20.5, 27890, 20.5}, Ajuste{3.7, 0, 3.7}));

struct Cobranca {
    double quantidade;
    int64_t preco;  // ten-thousandths
    int tipo;
    double cobrada;
};

void PrintTo(const Cobranca& c, std::ostream* os)
{
    *os << c.quantidade << (c.tipo == TipoServicos ? " de servico a " : " de mercadoria a ") << c.preco << " -> "
        << c.cobrada;
}

class QuantidadeCobrada : public ::testing::TestWithParam<Cobranca> {};

TEST_P(QuantidadeCobrada, ServicoEmUnidadesInteirasMercadoriaComoAjustada)
{
    EXPECT_DOUBLE_EQ(TextosECF::quantidadeCobrada(GetParam().quantidade, Currency::deUnidades(GetParam().preco),
                                                  GetParam().tipo),
                     GetParam().cobrada);
}

// A service by whole units, halves away from zero (never to the even
// unit); goods keep the thousandths, raised only as their price needs.
INSTANTIATE_TEST_SUITE_P(
    Casos, QuantidadeCobrada,
    ::testing::Values(Cobranca{2.5, 300000, TipoServicos, 3}, Cobranca{2.4, 300000, TipoServicos, 2},
                      Cobranca{0.5, 300000, TipoServicos, 1}, Cobranca{1.5, 300000, TipoServicos, 2},
                      Cobranca{3.5, 300000, TipoServicos, 4}, Cobranca{0.4, 300000, TipoServicos, 0},
                      Cobranca{2.4999, 300000, TipoServicos, 2}, Cobranca{3, 300000, TipoServicos, 3},
                      Cobranca{2.5, 300000, TipoProdutos, 2.5}, Cobranca{1.5, 23300, TipoProdutos, 1.503},
                      Cobranca{2, 34590, TipoProdutos, 2.001}, Cobranca{10.333, 29990, TipoProdutos, 10.334}));

// The bound agrees with the sale command's own text of the quantity: it
// fits exactly when the pattern's text keeps its four integer digits.
TEST(TextosECF, QuantidadeCabeNoPadraoQuandoOTextoTemQuatroDigitos)
{
    for (const auto& [tipo, padrao] : {std::pair{int(TipoProdutos), "0000.000"}, std::pair{int(TipoServicos), "0000"}})
        for (const int64_t unidades : {0LL, 10LL, 9'999'0000LL, 9'999'4999LL, 9'999'5000LL, 9'999'9990LL,
                                       9'999'9994LL, 9'999'9995LL, 10'000'0000LL, 1'234'567'890'000LL}) {
            const Currency q = Currency::deUnidades(unidades);
            const QString texto = FormatoBR::numero(q, QString::fromLatin1(padrao));
            SCOPED_TRACE(texto.toStdString());
            EXPECT_EQ(TextosECF::quantidadeCabeNoPadrao(q, tipo), texto.section(u',', 0, 0).size() == 4);
        }
}

TEST(TextosECF, CentavosComMeioParaOPar)
{
    EXPECT_EQ(TextosECF::centavos(Currency::deUnidades(1250)), 12);
    EXPECT_EQ(TextosECF::centavos(Currency::deUnidades(1350)), 14);
    EXPECT_EQ(TextosECF::centavos(Currency::deUnidades(-1250)), -12);
    EXPECT_EQ(TextosECF::centavos(Currency::deUnidades(-1351)), -14);
    EXPECT_EQ(TextosECF::dividirAoPar(181250, 100), 1812);
    EXPECT_EQ(TextosECF::dividirAoPar(181350, 100), 1814);
}

TEST(TextosECF, NumerosDasRespostas)
{
    EXPECT_EQ(TextosECF::lerInteiro(QByteArray("12\0 ", 4), 0, 255), 12);
    EXPECT_EQ(TextosECF::lerInteiro("  7 ", 0, 255), 7);
    EXPECT_EQ(numeroDoErro([] { TextosECF::lerInteiro("    ", 0, 255); }), ErroNumero::TipoIncompativel);
    EXPECT_EQ(numeroDoErro([] { TextosECF::lerInteiro("1 2", 0, 255); }), ErroNumero::TipoIncompativel);
    EXPECT_EQ(numeroDoErro([] { TextosECF::lerInteiro("256", 0, 255); }), ErroNumero::Overflow);
    EXPECT_EQ(TextosECF::numeroInicial("  42x", 0, 99), 42);
    EXPECT_EQ(TextosECF::numeroInicial("x", 0, 99), 0);
}

// The printer's two-digit years read around the station's clock, past 2029 too.
TEST(TextosECF, DatasComAnoDeDoisDigitos)
{
    const RelogioFalso relogio(Data::civil(QDate(2030, 1, 2), QTime(8, 0)));
    EXPECT_EQ(TextosECF::lerDataHora("020130", "235958"), Data::civil(QDate(2030, 1, 2), QTime(23, 59, 58)));
    EXPECT_EQ(TextosECF::lerData("311279"), Data::civil(QDate(2079, 12, 31), QTime(0, 0)));
    EXPECT_EQ(TextosECF::lerData("010180"), Data::civil(QDate(1980, 1, 1), QTime(0, 0)));
    EXPECT_EQ(TextosECF::lerDataHora("010110", "083005"), Data::civil(QDate(2010, 1, 1), QTime(8, 30, 5)));
    EXPECT_EQ(TextosECF::lerData("311299"), Data::civil(QDate(1999, 12, 31), QTime(0, 0)));
    EXPECT_EQ(numeroDoErro([] { TextosECF::lerData("310224"); }), ErroNumero::TipoIncompativel);
    EXPECT_EQ(numeroDoErro([] { TextosECF::lerData("      "); }), ErroNumero::TipoIncompativel);
}

}  // namespace
