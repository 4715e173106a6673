#include "ContratoDeRegistro.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "VOAutomacaoBomba.h"
#include "VOLogLiberacaoBico.h"
#include "VOMTLiberarBico.h"
#include "VORespBomba.h"

namespace contrato {
namespace {

const Colunas colunasMT = {
    {"Tx_Linha2", Texto}, {"Tx_Linha1", Texto}, {"Tx_Buffer", Texto},
    {"No_Andamento", Int}, {"No_Action", Long}, {"Ds_Formato", Texto},
};

const std::vector<Registro> registros = {
    {.nome = "VORespBomba",
     .criar = criar<VORespBomba>(),
     .colunas = {{"Cd_PessoaUsuaria", Long},
                 {"No_EncerranteEletronicoFechamento", Double},
                 {"No_EncerranteEletronicoAbertura", Double},
                 {"No_EncerranteMecanicoFechamento", Double},
                 {"No_EncerranteMecanicoAbertura", Double},
                 {"Cd_Bomba", Long},
                 {"Dt_RespBomba", Date},
                 {"Cd_Caixa", Long},
                 {"Qt_Venda", Double}}},
    {.nome = "VOAutomacaoBomba",
     .criar = criar<VOAutomacaoBomba>(),
     .colunas = {{"Cd_PessoaUsuaria", Long},
                 {"No_CompativelPreset", Long},
                 {"No_ModoEncontrarQuantidade", Long},
                 {"No_PortaAutomacao", Long},
                 {"Qt_AbastecimentosPerdidos", Long},
                 {"Qt_TempoVerificarAbastecimentosPerdidos", Long},
                 {"No_ContadorAutomacaoBombas", Long},
                 {"Cd_ModeloAutomacaoBombas", Long},
                 {"Nm_ComputadorAutomacao", Texto},
                 {"Ic_GerarAbastecimentoDasDiferencasDeEncerrante", Bool}},
     .padroes = {{"No_PortaAutomacao", Com1}, {"Ic_GerarAbastecimentoDasDiferencasDeEncerrante", true}},
     .cargas = {{"No_PortaAutomacao", int32_t(7)}}},
    {.nome = "VOLogLiberacaoBico",
     .criar = criar<VOLogLiberacaoBico>(),
     .colunas = {{"Dt_Liberacao", Date},
                 {"Cd_Funcionario", Long},
                 {"Cd_Veiculo", Texto},
                 {"No_TipoPagamento", Byte},
                 {"Ic_BaixaAutomatica", Bool},
                 {"No_TipoVencimento", Byte},
                 {"Cd_Bomba", Long},
                 {"No_Liberacao", Long},
                 {"Cd_PessoaUsuaria", Long},
                 {"Cd_Caixa", Long},
                 {"No_TipoHardware", Long}},
     .mantidos = {"No_TipoHardware"}},
    // No reset of its own: the base's Default() finds nothing to reset.
    {.nome = "VOMTLiberarBico", .criar = criar<VOMTLiberarBico>(), .colunas = colunasMT, .mantidos = nomes(colunasMT)},
};

CONTRATO_INSTANCIAR(AutomacaoDeBombas, registros);

template <class T>
concept TemDefault = requires(T& r) { r.Default(); };
static_assert(TemDefault<VORespBomba>);
static_assert(!TemDefault<VOMTLiberarBico>, "the micro-terminal state has no reset");

TEST(VOMTLiberarBico, ComecaNaAcaoPrincipal)
{
    VOMTLiberarBico r;
    EXPECT_EQ(r.No_Action, ActionMain);
    r.definir(u"No_Action", int32_t(Inoperante));
    EXPECT_EQ(r.No_Action, Inoperante);
}

TEST(VOLogLiberacaoBico, TiposDePagamentoEVencimentoCabemEmUmByte)
{
    for (const char* propriedade : {"No_TipoPagamento", "No_TipoVencimento"}) {
        const QString nome = QString::fromLatin1(propriedade);
        VOLogLiberacaoBico r;
        r.definir(nome, int32_t(4));
        EXPECT_EQ(r.obter(nome), Variant(uint8_t(4)));
        r.definir(nome, int32_t(255));
        for (const int32_t foraDoByte : {256, -1}) {
            const Erro e = teste::erroDe([&] { r.definir(nome, foraDoByte); });
            EXPECT_EQ(e.numero(), ErroNumero::Overflow) << propriedade << " " << foraDoByte;
            EXPECT_EQ(r.obter(nome), Variant(uint8_t(255))) << propriedade;
        }
    }
}

}  // namespace
}  // namespace contrato
