#include "ContratoDeRegistro.h"
#include "ErroLancado.h"

#include "VOCartao.h"
#include "VOCondEspecialPreco.h"
#include "VOGrupoCliente.h"
#include "VORestricaoDeVenda.h"
#include "VOTipoCartao.h"
#include "VOTipoCartaoCliente.h"
#include "VOVeiculo.h"

#include <limits>

namespace contrato {
namespace {

const std::vector<Registro> registros = {
    {.nome = "VOVeiculo",
     .criar = criar<VOVeiculo>(),
     .colunas = {
     {"Cd_Cliente", Long}, {"Fl_AbastecerSomento1VezDia", Byte}, {"Vl_Limite", Money}, {"Tx_DesPag", Money},
     {"Ds_SituacaoCredito", Texto}, {"No_SituacaoCredito", Byte}, {"Nm_InfFreAba", Texto}, {"Nm_Cor", Texto},
     {"Nm_IdCliente", Texto}, {"Nm_Marca", Texto}, {"Cd_Veiculo", Texto}, {"Cd_PessoaUsuaria", Long},
     {"Vl_AcumuloTotal", Money}, {"Vl_AcumuloPeriodoAtual", Money}, {"Vl_LimiteDisponivel", Money},
     {"Ic_VeiculoTemLimite", Bool}, {"Dt_Faturamento", Date}, {"Qt_ConsumoMedio", Long}
     },
     .padroes = {{"No_SituacaoCredito", uint8_t(1)}},
     .calculados = {{"Vl_AcumuloTotal", SemEscrita},
                    {"Vl_LimiteDisponivel", SemEscrita},
                    {"Ic_VeiculoTemLimite", SemEscrita}},
     .eventos = {{"Cd_Cliente", evento<VOVeiculo, &VOVeiculo::mudouCliente>(), true}}},
    {.nome = "VOGrupoCliente",
     .criar = criar<VOGrupoCliente>(),
     .colunas = {
     {"Nm_GrupoCliente", Texto}, {"Cd_GrupoCliente", Long}
     }},
    {.nome = "VORestricaoDeVenda",
     .criar = criar<VORestricaoDeVenda>(),
     .colunas = {
     {"Cd_PessoaUsuaria", Long}, {"No_PermitirVenda", Int}, {"Cd_Produto", Long}, {"Cd_Cliente", Long}
     },
     .eventos = {{"Cd_Cliente", evento<VORestricaoDeVenda, &VORestricaoDeVenda::mudouCliente>(), false},
                 {"Cd_Produto", evento<VORestricaoDeVenda, &VORestricaoDeVenda::mudouProduto>(), false}}},
    {.nome = "VOCartao",
     .criar = criar<VOCartao>(),
     .colunas = {
     {"Cd_PessoaUsuaria", Long}, {"Cd_TipoCartao", Long}, {"Cd_Cartao", Long}, {"Nm_Pessoa", Texto},
     {"No_TipoPessoa", Enum}, {"Cd_CnpjCpf", Texto}, {"Cd_IEstRg", Texto}, {"Cd_Cliente", Long}
     }},
    {.nome = "VOTipoCartao",
     .criar = criar<VOTipoCartao>(),
     .colunas = {
     {"Cd_TipoCartao", Long}, {"Cd_Cartao", Long}, {"Nm_TipoCartao", Texto},
     {"No_PessoaImpressaNoCupom", Enum}, {"Qt_PendenciasPermitidas", Long}
     },
     .mantidos = {"No_PessoaImpressaNoCupom"},
     .cargas = {{"No_PessoaImpressaNoCupom", ImprimirNomeCartao}}},
    {.nome = "VOTipoCartaoCliente",
     .criar = criar<VOTipoCartaoCliente>(),
     .colunas = {
     {"No_ProcedimentoAutorizacao", Long}, {"No_Estabelecimento", Long}, {"Cd_Cliente", Long},
     {"Cd_PessoaUsuaria", Long}, {"Cd_TipoCartao", Long}
     }},
    {.nome = "VOCondEspecialPreco",
     .criar = criar<VOCondEspecialPreco>(),
     .colunas = {
     {"Cd_PessoaUsuaria", Long}, {"Vl_Alteracao", Money}, {"Tp_Condicao", Enum}, {"Cd_Produto", Long},
     {"Cd_Cliente", Long}
     },
     .eventos = {{"Cd_Cliente", evento<VOCondEspecialPreco, &VOCondEspecialPreco::mudouCliente>(), false},
                 {"Cd_Produto", evento<VOCondEspecialPreco, &VOCondEspecialPreco::mudouProduto>(), false}}},
};

CONTRATO_INSTANCIAR(VeiculoECartao, registros);

Currency centavos(int64_t v) { return Currency::deUnidades(v * 100); }

// A zero limit has no stand-in amount here, unlike the customer's.
TEST(VOVeiculo, CreditoCalculadoDoAcumuloDoPeriodo)
{
    const struct {
        Currency limite, acumulo, disponivel;
        bool temLimite;
    } casos[] = {
        {centavos(50000), centavos(62000), centavos(-12000), true},
        {centavos(0), centavos(8000), centavos(-8000), false},
        {centavos(-1000), centavos(0), centavos(-1000), true},
        {centavos(50000), centavos(12345), centavos(37655), true},
        {centavos(0), centavos(0), centavos(0), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.limite.paraTextoSql().toStdString() + " " + c.acumulo.paraTextoSql().toStdString());
        VOVeiculo r;
        r.Vl_Limite = c.limite;
        r.Vl_AcumuloPeriodoAtual = c.acumulo;
        EXPECT_EQ(r.Vl_AcumuloTotal(), c.acumulo);
        EXPECT_EQ(r.Vl_LimiteDisponivel(), c.disponivel);
        EXPECT_EQ(r.Ic_VeiculoTemLimite(), c.temLimite);
        EXPECT_EQ(r.obter(u"Vl_AcumuloTotal"), Variant(c.acumulo));
    }
}

TEST(VOVeiculo, DisponivelForaDaFaixaDoDinheiroFalhaComOverflow)
{
    const struct {
        int64_t limite, acumulo;
    } casos[] = {
        {std::numeric_limits<int64_t>::min(), 1},
        {std::numeric_limits<int64_t>::max(), -1},
    };
    for (const auto& c : casos) {
        VOVeiculo r;
        r.Vl_Limite = Currency::deUnidades(c.limite);
        r.Vl_AcumuloPeriodoAtual = Currency::deUnidades(c.acumulo);
        EXPECT_EQ(teste::numeroDoErro([&] { r.obter(u"Vl_LimiteDisponivel"); }), ErroNumero::Overflow);
        EXPECT_EQ(r.Vl_Limite.unidades(), c.limite);
    }
}

}  // namespace
}  // namespace contrato
