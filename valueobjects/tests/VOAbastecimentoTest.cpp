#include "ContratoDeRegistro.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "VOAbastecimento.h"

namespace contrato {
namespace {

const std::vector<Registro> registros = {
    {.nome = "VOAbastecimento",
     .criar = criar<VOAbastecimento>(),
     .colunas = {{"Cd_PessoaUsuaria", Long},
                 {"Cd_Abastecimento", Long},
                 {"No_EncerranteFechamento", Double},
                 {"Qt_TempoSegundos", Int},
                 {"Dt_Termino", Date},
                 {"De_EnderecoLogicoBico", Texto},
                 {"No_Contador", Int},
                 {"Vl_Preco", Money},
                 {"Qt_Litros", Double},
                 {"Vl_Total", Money},
                 {"Cd_Caixa", Long},
                 {"Tp_OrigemRegistro", Long},
                 {"Qt_LitrosAutomacao", Double},
                 {"Cd_Veiculo", Texto},
                 {"Ic_BaixaAutomatica", Bool},
                 {"No_TipoPagamento", Long},
                 {"No_TipoVencimento", Long},
                 {"Cd_Cmc7", Texto},
                 {"Ic_Baixado", Bool},
                 {"Fl_TipoPedidoFeitoAutomacao", Long},
                 {"Ic_Afericao", Bool},
                 {"Tx_DescontoAbastecimento", Money},
                 {"No_Hodometro", Long}},
     .padroes = {{"Tp_OrigemRegistro", Tp_OrigemRegistroAutomacao}, {"No_TipoPagamento", PagamentoCredito}},
     .mantidos = {"Qt_LitrosAutomacao"},
     .calculados = {{"Qt_Litros", IgnoraEscrita}},
     .cargas = {{"No_EncerranteFechamento", 98765.43}, {"Fl_TipoPedidoFeitoAutomacao", int32_t(32767)}}},
};

CONTRATO_INSTANCIAR(Abastecimento, registros);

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
        const Erro e = teste::erroDe([&] { a.definir(u"Fl_TipoPedidoFeitoAutomacao", v); });
        EXPECT_EQ(e.numero(), ErroNumero::Overflow) << v;
        EXPECT_EQ(a.Fl_TipoPedidoFeitoAutomacao(), Fl_FoiPedidoOProximo) << v;
    }
}

}  // namespace
}  // namespace contrato
