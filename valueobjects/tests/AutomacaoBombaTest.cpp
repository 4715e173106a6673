#include "ContratoDeRegistro.h"
#include "Erro.h"
#include "VOAutomacaoBomba.h"
#include "VOLogLiberacaoBico.h"
#include "VOMTLiberarBico.h"
#include "VORespBomba.h"

#include <gtest/gtest.h>

namespace {

using namespace contrato;

const std::vector<Coluna> colunasMT = {
    {"Tx_Linha2", VarType::String}, {"Tx_Linha1", VarType::String}, {"Tx_Buffer", VarType::String},
    {"No_Andamento", VarType::Integer}, {"No_Action", VarType::Long}, {"Ds_Formato", VarType::String},
};

QSet<QString> nomes(const std::vector<Coluna>& colunas)
{
    QSet<QString> r;
    for (const Coluna& c : colunas)
        r.insert(QString::fromLatin1(c.nome));
    return r;
}

const std::vector<Ficha> fichas = {
    {"VORespBomba", criar<VORespBomba>(),
     {{"Cd_PessoaUsuaria", VarType::Long},
      {"No_EncerranteEletronicoFechamento", VarType::Double},
      {"No_EncerranteEletronicoAbertura", VarType::Double},
      {"No_EncerranteMecanicoFechamento", VarType::Double},
      {"No_EncerranteMecanicoAbertura", VarType::Double},
      {"Cd_Bomba", VarType::Long},
      {"Dt_RespBomba", VarType::Date},
      {"Cd_Caixa", VarType::Long},
      {"Qt_Venda", VarType::Double}}},
    {"VOAutomacaoBomba", criar<VOAutomacaoBomba>(),
     {{"Cd_PessoaUsuaria", VarType::Long},
      {"No_CompativelPreset", VarType::Long},
      {"No_ModoEncontrarQuantidade", VarType::Long},
      {"No_PortaAutomacao", VarType::Long},
      {"Qt_AbastecimentosPerdidos", VarType::Long},
      {"Qt_TempoVerificarAbastecimentosPerdidos", VarType::Long},
      {"No_ContadorAutomacaoBombas", VarType::Long},
      {"Cd_ModeloAutomacaoBombas", VarType::Long},
      {"Nm_ComputadorAutomacao", VarType::String},
      {"Ic_GerarAbastecimentoDasDiferencasDeEncerrante", VarType::Boolean}},
     {{"No_PortaAutomacao", Com1}, {"Ic_GerarAbastecimentoDasDiferencasDeEncerrante", true}},
     {},
     {{"No_PortaAutomacao", int32_t(7)}}},
    {"VOLogLiberacaoBico", criar<VOLogLiberacaoBico>(),
     {{"Dt_Liberacao", VarType::Date},
      {"Cd_Funcionario", VarType::Long},
      {"Cd_Veiculo", VarType::String},
      {"No_TipoPagamento", VarType::Byte},
      {"Ic_BaixaAutomatica", VarType::Boolean},
      {"No_TipoVencimento", VarType::Byte},
      {"Cd_Bomba", VarType::Long},
      {"No_Liberacao", VarType::Long},
      {"Cd_PessoaUsuaria", VarType::Long},
      {"Cd_Caixa", VarType::Long},
      {"No_TipoHardware", VarType::Long}},
     {},
     {"No_TipoHardware"}},
    // No reset of its own: the base's Default() finds nothing to reset.
    {"VOMTLiberarBico", criar<VOMTLiberarBico>(), colunasMT, {}, nomes(colunasMT)},
};

class AutomacaoDeBombas : public testing::TestWithParam<Ficha> {};

TEST_P(AutomacaoDeBombas, Colunas) { verificarColunas(GetParam()); }
TEST_P(AutomacaoDeBombas, NovoRegistro) { verificarNovo(GetParam()); }
TEST_P(AutomacaoDeBombas, CargaEDefault) { verificarCargaEDefault(GetParam()); }

INSTANTIATE_TEST_SUITE_P(, AutomacaoDeBombas, testing::ValuesIn(fichas),
                         [](const auto& info) { return std::string(info.param.nome); });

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
            try {
                r.definir(nome, foraDoByte);
                ADD_FAILURE() << propriedade << " aceitou " << foraDoByte;
            } catch (const Erro& e) {
                EXPECT_EQ(e.numero(), ErroNumero::Overflow);
            }
            EXPECT_EQ(r.obter(nome), Variant(uint8_t(255))) << propriedade;
        }
    }
}

}  // namespace
