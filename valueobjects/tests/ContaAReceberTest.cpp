#include "ContratoDeRegistro.h"
#include "ErroLancado.h"

#include "Erro.h"
#include "VOCarCob.h"
#include "VOConPag.h"
#include "VOContaAReceber.h"
#include "VOEmpenho.h"
#include "VOItemEmpenho.h"
#include "VOTipoContaAReceber.h"
#include "VOTipoContasReceber.h"

namespace contrato {
namespace {

// The two receivable-type records differ only in their key.
const Colunas colunasDoTipo = {
    {"Nm_Mensagem", Texto}, {"Nm_MotivoReapresentar", Texto}, {"Fl_Reapresentar", Bool}, {"Fl_DigNumero", Bool},
    {"Fl_DigConta", Bool},  {"Fl_DigAgencia", Bool},          {"Fl_DigBanco", Bool},     {"Fl_DigCmc7", Bool},
    {"Fl_Cobrar", Bool},    {"Fl_Bloquear", Bool},            {"Fl_Negativar", Bool},    {"Nm_Descricao", Texto},
    {"Nm_ContaReceber", Texto},
};

const std::vector<Registro> registros = {
    {.nome = "VOContaAReceber",
     .criar = criar<VOContaAReceber>(),
     .colunas = {{"Cd_Pessoa", Long},
                 {"Cd_CarCob", Long},
                 {"Cd_RecebimentoOrigem", Byte},
                 {"Cd_Origem", Byte},
                 {"Fl_LiberarXdiasJuros", Byte},
                 {"Dt_BloqueioCredito", Date},
                 {"Dt_IncInsoluvel", Date},
                 {"Dt_ExcNegativo", Date},
                 {"Dt_IncNegativo", Date},
                 {"Tp_ProCarCob", Texto},
                 {"Dt_ProCarCob", Date},
                 {"Ic_EFechamento", Bool},
                 {"Cd_Funcionario", Long},
                 {"Dt_Lanc", Date},
                 {"Vl_Saldo", Money},
                 {"Vl_Pagamentos", Money},
                 {"Vl_AcrPag", Money},
                 {"Vl_DesPag", Money},
                 {"Vl_Debito", Money},
                 {"Tx_Mora", Money},
                 {"Dt_VencPro", Date},
                 {"Qt_DiasPro", Int},
                 {"Dt_Vencimento", Date},
                 {"No_SituacaoPagamento", Byte},
                 {"Dt_Emissao", Date},
                 {"Nm_IdDocumento", Texto},
                 {"Cd_Conta", Texto},
                 {"Cd_Agencia", Int},
                 {"Cd_Banco", Int},
                 {"Cd_Cmc7", Texto},
                 {"Cd_TipoContaAReceber", Byte},
                 {"Cd_ContaAReceber", Long},
                 {"Cd_PessoaUsuaria", Long},
                 {"Ds_Observacao", Texto},
                 {"Cd_PessoaAvalista", Long}},
     .calculados = {{"Vl_Saldo", IgnoraEscrita}},
     .eventos = {{"Cd_Pessoa", evento<VOContaAReceber, &VOContaAReceber::mudouPessoa>(), true},
                 {"Cd_PessoaAvalista", evento<VOContaAReceber, &VOContaAReceber::mudouPessoaAvalista>(), true},
                 {"Cd_TipoContaAReceber", evento<VOContaAReceber, &VOContaAReceber::mudouTipoContaAReceber>(), true},
                 {"Cd_Funcionario", evento<VOContaAReceber, &VOContaAReceber::mudouFuncionarioQueIncluiu>(), true}}},
    {.nome = "VOTipoContaAReceber",
     .criar = criar<VOTipoContaAReceber>(),
     .colunas = colunasDoTipo + Colunas{{"Cd_TipoContaAReceber", Long}}},
    {.nome = "VOTipoContasReceber",
     .criar = criar<VOTipoContasReceber>(),
     .colunas = colunasDoTipo + Colunas{{"Cd_ContaReceber", Long}}},
    {.nome = "VOCarCob",
     .criar = criar<VOCarCob>(),
     .colunas = {{"Cd_PessoaUsuaria", Long},
                 {"Nm_CarCob", Texto},
                 {"Cd_CarCob", Long}}},
    {.nome = "VOConPag",
     .criar = criar<VOConPag>(),
     .colunas = {{"Cd_PessoaUsuaria", Long},
                 {"Qt_Pagamento5", Byte},
                 {"Qt_Pagamento4", Byte},
                 {"Qt_Pagamento3", Byte},
                 {"Qt_Pagamento2", Byte},
                 {"Qt_Pagamento1", Byte},
                 {"Qt_Fechamento5", Byte},
                 {"Qt_Fechamento4", Byte},
                 {"Qt_Fechamento3", Byte},
                 {"Qt_Fechamento2", Byte},
                 {"Qt_Fechamento1", Byte},
                 {"Qt_De5", Byte},
                 {"Qt_De4", Byte},
                 {"Qt_De3", Byte},
                 {"Qt_De2", Byte},
                 {"Qt_De1", Byte},
                 {"Qt_A5", Byte},
                 {"Qt_A4", Byte},
                 {"Qt_A3", Byte},
                 {"Qt_A2", Byte},
                 {"Qt_A1", Byte},
                 {"No_TipoFaturamento", Long},
                 {"Cd_ConPag", Long},
                 {"Qt_DiasPrazo", Long}},
     // A long kept in 16 bits, loaded at the far end of what it holds.
     .cargas = {{"Qt_DiasPrazo", int32_t(-32768)}}},
    {.nome = "VOEmpenho",
     .criar = criar<VOEmpenho>(),
     .colunas = {{"No_Situacao", Byte},
                 {"Ds_Observacao", Texto},
                 {"Vl_Total", Money},
                 {"Dt_Emissao", Date},
                 {"Id_Empenho", Texto},
                 {"Cd_Cliente", Long},
                 {"Cd_PessoaUsuaria", Long},
                 {"Ic_Concluido", Bool},
                 {"Ds_IdentificadorEmpenhoNaVenda", Texto}},
     .padroes = {{"Id_Empenho", "0"}}},
    {.nome = "VOItemEmpenho",
     .criar = criar<VOItemEmpenho>(),
     .colunas = {{"Vl_Unitario", Money},
                 {"Qt_Unidade", Money},
                 {"Cd_Cliente", Long},
                 {"Cd_PessoaUsuaria", Long},
                 {"Id_Empenho", Texto},
                 {"No_Item", Byte},
                 {"Cd_Produto", Long}},
     .mantidos = {"Vl_Unitario", "Qt_Unidade"}},
};

CONTRATO_INSTANCIAR(ContaAReceber, registros);

Currency reais(double v) { return Currency::deDouble(v); }

TEST(VOContaAReceber, SaldoEhODebitoMenosOsPagamentos)
{
    const struct {
        Currency debito, pagamentos, saldo;
    } casos[] = {
        {Currency(), Currency(), Currency()},
        {reais(150), reais(50), reais(100)},
        {reais(150), reais(200), reais(-50)},
        {Currency::deUnidades(1'500'001), Currency::deUnidades(2), Currency::deUnidades(1'499'999)},
        {Currency::deUnidades(INT64_MIN), Currency::deUnidades(-1), Currency::deUnidades(INT64_MIN + 1)},
    };
    for (const auto& c : casos) {
        VOContaAReceber r;
        r.Vl_Debito = c.debito;
        r.Vl_Pagamentos = c.pagamentos;
        EXPECT_EQ(r.obter(u"Vl_Saldo"), Variant(c.saldo)) << c.debito.paraTextoSql().toStdString();
        r.definir(u"Vl_Saldo", reais(7));
        EXPECT_EQ(r.Vl_Saldo(), c.saldo) << "a atribuição não guarda nada";
    }
}

TEST(VOContaAReceber, SaldoForaDaFaixaDoDinheiroFalhaComOverflow)
{
    VOContaAReceber r;
    r.Vl_Debito = Currency::deUnidades(INT64_MAX);
    r.Vl_Pagamentos = Currency::deUnidades(-1);
    EXPECT_EQ(teste::numeroDoErro([&] { r.obter(u"Vl_Saldo"); }), ErroNumero::Overflow);
    r.Vl_Pagamentos = reais(1);
    EXPECT_EQ(r.Vl_Saldo(), Currency::deUnidades(INT64_MAX - 10000));
}

TEST(VOContaAReceber, SaldoZeroDepoisDoDefault)
{
    VOContaAReceber r;
    r.Vl_Debito = reais(150);
    r.Default();
    EXPECT_EQ(r.Vl_Saldo(), Currency());
}

TEST(VOConPag, PrazoEmDiasCabeEm16Bits)
{
    const struct {
        int32_t dado;
        int erro;
        int32_t lido;
    } casos[] = {
        {30, 0, 30},
        {-5, 0, -5},
        {32767, 0, 32767},
        {-32768, 0, -32768},
        {40000, ErroNumero::Overflow, 12},
        {32768, ErroNumero::Overflow, 12},
        {-32769, ErroNumero::Overflow, 12},
    };
    for (const auto& c : casos) {
        VOConPag r;
        r.setQt_DiasPrazo(12);
        EXPECT_EQ(teste::numeroDoErro([&] { r.definir(u"Qt_DiasPrazo", c.dado); }), c.erro) << c.dado;
        EXPECT_EQ(r.obter(u"Qt_DiasPrazo"), Variant(c.lido)) << c.dado;
    }
}

}  // namespace
}  // namespace contrato
