#include "ContratoDeRegistro.h"
#include "Erro.h"
#include "VOAbastecimento.h"

#include <gtest/gtest.h>

namespace {

using namespace contrato;

const Ficha ficha = {
    "VOAbastecimento",
    criar<VOAbastecimento>(),
    {{"Cd_PessoaUsuaria", VarType::Long},
     {"Cd_Abastecimento", VarType::Long},
     {"No_EncerranteFechamento", VarType::Double},
     {"Qt_TempoSegundos", VarType::Integer},
     {"Dt_Termino", VarType::Date},
     {"De_EnderecoLogicoBico", VarType::String},
     {"No_Contador", VarType::Integer},
     {"Vl_Preco", VarType::Currency},
     {"Qt_Litros", VarType::Double},
     {"Vl_Total", VarType::Currency},
     {"Cd_Caixa", VarType::Long},
     {"Tp_OrigemRegistro", VarType::Long},
     {"Qt_LitrosAutomacao", VarType::Double},
     {"Cd_Veiculo", VarType::String},
     {"Ic_BaixaAutomatica", VarType::Boolean},
     {"No_TipoPagamento", VarType::Long},
     {"No_TipoVencimento", VarType::Long},
     {"Cd_Cmc7", VarType::String},
     {"Ic_Baixado", VarType::Boolean},
     {"Fl_TipoPedidoFeitoAutomacao", VarType::Long},
     {"Ic_Afericao", VarType::Boolean},
     {"Tx_DescontoAbastecimento", VarType::Currency},
     {"No_Hodometro", VarType::Long}},
    {{"Tp_OrigemRegistro", Tp_OrigemRegistroAutomacao}, {"No_TipoPagamento", PagamentoCredito}},
    {"Qt_LitrosAutomacao"},
    {{"No_EncerranteFechamento", 98765.43}, {"Fl_TipoPedidoFeitoAutomacao", int32_t(32767)}},
    {"Qt_Litros"},
};

TEST(VOAbastecimento, Colunas) { verificarColunas(ficha); }
TEST(VOAbastecimento, NovoRegistro) { verificarNovo(ficha); }
TEST(VOAbastecimento, CargaEDefault) { verificarCargaEDefault(ficha); }

Currency reais(const char* texto)
{
    return Currency::deTextoSql(QString::fromLatin1(texto));
}

TEST(VOAbastecimento, LitrosSaoOTotalSobreOPrecoACadaLeitura)
{
    const struct {
        const char* total;
        const char* preco;
        double litros;
    } casos[] = {
        {"100", "2.5", 40.0},
        {"10", "3", 10.0 / 3.0},  // not rounded
        {"-5", "2", -2.5},
        {"0", "2.899", 0.0},
        {"100", "0", 0.0},
        {"100", "-2.5", 0.0},
        {"0.01", "3", 0.01 / 3.0},
    };
    for (const auto& c : casos) {
        VOAbastecimento a;
        a.Vl_Total = reais(c.total);
        a.Vl_Preco = reais(c.preco);
        EXPECT_EQ(a.Qt_Litros(), c.litros) << c.total << " / " << c.preco;
        EXPECT_EQ(a.obter(u"Qt_Litros"), Variant(c.litros)) << c.total << " / " << c.preco;
    }
}

TEST(VOAbastecimento, LitrosAtribuidosNaoMudamNada)
{
    VOAbastecimento a;
    a.Vl_Total = reais("100");
    a.Vl_Preco = reais("2.5");
    a.definir(u"Qt_Litros", 55.0);
    a.setQt_Litros(55.0);
    EXPECT_EQ(a.Qt_Litros(), 40.0);
    EXPECT_EQ(a.Vl_Total, reais("100"));
    a.Vl_Preco = reais("4");
    EXPECT_EQ(a.Qt_Litros(), 25.0);
}

TEST(VOAbastecimento, EncerranteGuardaCentesimosComEmpateParaOPar)
{
    const std::pair<double, double> casos[] = {
        {10.125, 10.12}, {10.375, 10.38}, {123.4, 123.4},        {-10.125, -10.12},
        {7.0, 7.0},      {99.999, 100.0}, {1234567.891, 1234567.89},
    };
    for (const auto& [dado, guardado] : casos) {
        VOAbastecimento a;
        a.definir(u"No_EncerranteFechamento", dado);
        EXPECT_EQ(a.No_EncerranteFechamento(), guardado) << dado;
    }
}

TEST(VOAbastecimento, PedidoDaAutomacaoCabeEmDezesseisBits)
{
    const int32_t cabem[] = {Fl_FoiPedidoPorNumero, 32767, -32768, 0};
    for (const int32_t v : cabem) {
        VOAbastecimento a;
        a.definir(u"Fl_TipoPedidoFeitoAutomacao", v);
        EXPECT_EQ(a.obter(u"Fl_TipoPedidoFeitoAutomacao"), Variant(v));
    }
    for (const int32_t v : {32768, -32769, 2'000'000'000}) {
        VOAbastecimento a;
        a.definir(u"Fl_TipoPedidoFeitoAutomacao", int32_t(Fl_FoiPedidoOProximo));
        try {
            a.definir(u"Fl_TipoPedidoFeitoAutomacao", v);
            ADD_FAILURE() << "esperado overflow para " << v;
        } catch (const Erro& e) {
            EXPECT_EQ(e.numero(), ErroNumero::Overflow) << v;
        }
        EXPECT_EQ(a.Fl_TipoPedidoFeitoAutomacao(), Fl_FoiPedidoOProximo) << v;
    }
}

}  // namespace
