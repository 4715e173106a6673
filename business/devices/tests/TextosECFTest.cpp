#include "TextosECF.h"

#include "Currency.h"
#include "Data.h"
#include "DispositivoECF.h"
#include "Enumeracoes.h"
#include "FormatoBR.h"
#include "RelogioFalso.h"
#include "ErroLancado.h"

#include <gtest/gtest.h>
#include <cmath>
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

// The software printer, set to round as the drivers set it, with a coupon
// open: what it charges an item of substitution goods.
class ImpressoraQueArredonda {
public:
    ImpressoraQueArredonda()
    {
        m_estado.arredondamento = true;
        dispositivo().abrirCupom({}, {}, {});
    }
    int64_t cobrado(double quantidade, int64_t precoEmMilesimos)
    {
        m_estado.cupom.itens.clear();
        ItemCupomECF item;
        item.codigo = QStringLiteral("1");
        item.descricao = QStringLiteral("DIESEL");
        item.quantidadeMilesimos = std::llround(quantidade * 1000);
        item.unitarioMilesimos = precoEmMilesimos;
        EXPECT_EQ(dispositivo().venderItem(item, QStringLiteral("FF"), 0, 0), DispositivoECF::Feito);
        return m_estado.cupom.itens.empty() ? -1 : m_estado.cupom.itens.back().valor;
    }

private:
    DispositivoECF dispositivo() { return DispositivoECF(m_estado, Data::civil(QDate(2031, 3, 14), QTime(9, 0))); }
    EstadoECF m_estado;
};

// Every dispensing of 1,00 to 100,00 litres by hundredths at two prices,
// totalled by the pump as the box does (halves up): the quantity sold is
// charged the pump's total by the printer, and no quantity nearer the
// litres would be.
TEST(TextosECF, AbastecimentoCobradoOTotalDaBomba)
{
    ImpressoraQueArredonda impressora;
    for (const int64_t preco : {5999LL, 6289LL}) {
        int diferentes = 0;
        int foraDosLitros = 0;
        for (int64_t centilitros = 100; centilitros <= 10000; ++centilitros) {
            const int64_t total = (centilitros * preco + 500) / 1000;
            const double litros = double(centilitros) / 100;
            const double q = TextosECF::quantidadeDoAbastecimento(litros, Currency::deUnidades(preco * 10),
                                                                  Currency::deUnidades(total * 100));
            if (impressora.cobrado(q, preco) != total) {
                ++diferentes;
                continue;
            }
            const int64_t vendida = std::llround(q * 1000);
            const int64_t dispensada = centilitros * 10;
            foraDosLitros += vendida != dispensada
                             && impressora.cobrado(double(vendida + (vendida < dispensada ? 1 : -1)) / 1000, preco) == total;
        }
        EXPECT_EQ(diferentes, 0) << "at " << preco;
        EXPECT_EQ(foraDosLitros, 0) << "at " << preco;
    }
}

struct Abastecimento {
    double litros;
    int64_t preco;  // thousandths
    const char* total;
    double vendida;
};

void PrintTo(const Abastecimento& a, std::ostream* os)
{
    *os << a.litros << " l at " << a.preco << " = " << a.total;
}

class QuantidadeDoAbastecimento : public ::testing::TestWithParam<Abastecimento> {};

// The litres themselves where the printer charges them the total; else the
// nearest thousandth that it charges so. A price above ten a thousandth
// steps past a cent: the nearest charge.
TEST_P(QuantidadeDoAbastecimento, AMaisProximaDosLitrosCobradaPeloTotal)
{
    const Abastecimento& a = GetParam();
    EXPECT_DOUBLE_EQ(TextosECF::quantidadeDoAbastecimento(a.litros, Currency::deUnidades(a.preco * 10),
                                                          Currency::deTextoSql(QLatin1String(a.total))),
                     a.vendida);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, QuantidadeDoAbastecimento,
    ::testing::Values(Abastecimento{5.05, 5999, "30.29", 5.05}, Abastecimento{5.01, 5999, "30.05", 5.01},
                      Abastecimento{5.02, 5999, "30.11", 5.02}, Abastecimento{10.01, 5999, "60.05", 10.01},
                      Abastecimento{5.00917, 5999, "30.05", 5.009},
                      Abastecimento{4.77, 6289, "30.00", 4.77}, Abastecimento{33.33, 5999, "199.95", 33.33},
                      Abastecimento{2.5, 20000, "50.01", 2.5}, Abastecimento{2, 5999, "0", 2},
                      Abastecimento{1.5, 0, "10", 1.5}));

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

// The exact product rounded once, halves to the even cent: never held at
// four places first (15,96501 would be a tie there), nor the quantity cut
// to four places (0,2940 x 5,799 is 1,70).
TEST(TextosECF, ValorDoItemArredondaOProdutoExatoUmaVez)
{
    const struct {
        double quantidade;
        const char* preco;
        const char* valor;
    } casos[] = {{1.611, "9.91", "15.97"},      {3, "1.175", "3.52"},         {7, "1.155", "8.08"},
                 {0.22158993, "5.799", "1.29"}, {0.29401621, "5.799", "1.71"}, {1.3, "1.25", "1.62"},
                 {5.0091681946991165, "5.999", "30.05"}, {2.5, "0.0001", "0"}};
    for (const auto& c : casos)
        EXPECT_EQ(TextosECF::valorDoItem(c.quantidade, Currency::deTextoSql(QLatin1String(c.preco))),
                  Currency::deTextoSql(QLatin1String(c.valor)))
            << c.quantidade << " x " << c.preco;
}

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
