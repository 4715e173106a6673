#include "ContratoDeRegistro.h"
#include "ErroLancado.h"

#include "Erro.h"
#include "VOCardex.h"
#include "VOFecDiario.h"
#include "VOItemNotaEntrada.h"
#include "VONotaEntrada.h"

#include <limits>

namespace contrato {
namespace {

const std::vector<Registro> registros = {
    {.nome = "VOCardex",
     .criar = criar<VOCardex>(),
     .colunas = {{"Cd_PessoaUsuaria", Long},
                 {"Cd_SisTubulacao", Byte},
                 {"Vl_CredIcmsMedio", Double},
                 {"Vl_CustoMedio", Double},
                 {"Qt_Estoque", Double},
                 {"Tx_Icms", Money},
                 {"Vl_Unitario", Double},
                 {"Qt_Unidade", Double},
                 {"No_Tipo", Enum},
                 {"Nm_Doc", Texto},
                 {"Dt_Emissao", Date},
                 {"Cd_Produto", Long},
                 {"Cd_LancamentoCardex", Long}}},
    {.nome = "VONotaEntrada",
     .criar = criar<VONotaEntrada>(),
     .colunas = {{"No_TipoFrete", Byte},
                 {"Cd_Operacao", Enum},
                 {"No_Entrada", Long},
                 {"No_ConhFrete", Long},
                 {"Vl_Frete", Money},
                 {"Vl_FreteCTRC", Money},
                 {"Cd_ForFrete", Long},
                 {"Vl_Total", Money},
                 {"Vl_OutrasDespesas", Money},
                 {"Vl_TotProd", Money},
                 {"Vl_Icms", Money},
                 {"Vl_BasCalIcms", Money},
                 {"Cd_Cfop", Texto},
                 {"Dt_Entrega", Date},
                 {"Dt_Saida", Date},
                 {"No_TipoEntrada", Byte},
                 {"Dt_Emissao", Date},
                 {"Cd_Fornecedor", Long},
                 {"No_Nota", Long},
                 {"Cd_PessoaUsuaria", Long},
                 {"Cd_Veiculo2", Texto},
                 {"Cd_Veiculo1", Texto},
                 {"Vl_IPI", Money},
                 {"Vl_Seguro", Money},
                 {"Vl_IcmsST", Money},
                 {"Vl_BasCalIcmsST", Money},
                 {"Vl_AcrescimoGeral", Money},
                 {"Vl_DescontoGeral", Money},
                 {"Cd_TipoNF", Long},
                 {"Ic_Concluido", Bool}},
     .eventos = {{"Cd_Fornecedor", evento<VONotaEntrada, &VONotaEntrada::mudouFornecedor>(), true},
                 {"Cd_ForFrete", evento<VONotaEntrada, &VONotaEntrada::mudouFornecedorDoFrete>(), true}}},
    {.nome = "VOItemNotaEntrada",
     .criar = criar<VOItemNotaEntrada>(),
     .colunas = {{"Cd_PessoaUsuaria", Long},
                 {"Cd_LancamentoCardex", Long},
                 {"Cd_CfopItem", Texto},
                 {"Vl_UnitFinal", Single},
                 {"Vl_CredIcms", Single},
                 {"Vl_Frete", Single},
                 {"Vl_Despesas", Single},
                 {"Vl_UnitNota", Single},
                 {"Tx_Icms", Single},
                 {"Qt_UnidadeItem", Single},
                 {"No_SitTributaria", Texto},
                 {"No_Entrada", Long},
                 {"Cd_ProdutoItem", Long},
                 {"Vl_TotalItem", Single},
                 {"Vl_IcmsStItem", Single},
                 {"Vl_IpiItem", Single},
                 {"Tx_IPI", Single},
                 {"Tx_DescontoItem", Single},
                 {"Vl_DescontoItem", Single},
                 {"No_Item", Long},
                 {"No_Nota", Long},
                 {"Dt_Entrega", Date},
                 {"Vl_RateioAcrescimoGeral", Single},
                 {"Vl_RateioDescontoGeral", Single},
                 {"Vl_IcmsStAnterior", Money},
                 {"Vl_BaseCalculoIcmsStAnterior", Money}},
     .mantidos = {"No_Nota"},
     .calculados = {{"Vl_UnitFinal", Proprio}},
     .eventos = {{"Cd_ProdutoItem", evento<VOItemNotaEntrada, &VOItemNotaEntrada::mudouProduto>(), true}}},
    {.nome = "VOFecDiario",
     .criar = criar<VOFecDiario>(),
     .colunas = {{"Vl_SalAtuProIns", Money},
                 {"Vl_InsRecDia", Money},
                 {"Vl_NovInsDia", Money},
                 {"Vl_ProvInsDia", Money},
                 {"Vl_SalAntProIns", Money},
                 {"Vl_JurosRec", Money},
                 {"Vl_PagCob", Money},
                 {"Vl_AcrFat", Money},
                 {"Vl_DesFat", Money},
                 {"Vl_CobFat", Money},
                 {"Vl_CobDig", Money},
                 {"Vl_SalAntCob", Money},
                 {"Vl_CupomFat", Money},
                 {"Vl_CupomDig", Money},
                 {"Vl_SalAntCupom", Money},
                 {"Dt_FecDiario", Date},
                 {"Cd_PessoaUsuaria", Long},
                 {"Ds_Resultado", Texto}}},
};

CONTRATO_INSTANCIAR(NotaEntrada, registros);

TEST(VOCardex, DocumentoGuardaOs13PrimeirosCaracteres)
{
    const struct {
        const char* dado;
        const char* guardado;
    } casos[] = {
        {"CF-1-123456-12", "CF-1-123456-1"},  // a coupon movement loses the item's last digit
        {"NF-123456-123", "NF-123456-123"},
        {"AJ.KARDEX LMC", "AJ.KARDEX LMC"},
        {"SOBRA", "SOBRA"},
        {"", ""},
    };
    for (const auto& c : casos) {
        VOCardex r;
        r.definir(u"Nm_Doc", c.dado);
        EXPECT_EQ(r.Nm_Doc(), QString::fromLatin1(c.guardado)) << c.dado;
    }
}

struct Item {
    float unitNota, descontoItem, quantidade, rateioDesconto, rateioAcrescimo, despesas, frete, ipi;
};

VOItemNotaEntrada itemCom(const Item& i)
{
    VOItemNotaEntrada r;
    r.Vl_UnitNota = i.unitNota;
    r.Vl_DescontoItem = i.descontoItem;
    r.Qt_UnidadeItem = i.quantidade;
    r.Vl_RateioDescontoGeral = i.rateioDesconto;
    r.Vl_RateioAcrescimoGeral = i.rateioAcrescimo;
    r.Vl_Despesas = i.despesas;
    r.Vl_Frete = i.frete;
    r.Vl_IpiItem = i.ipi;
    return r;
}

TEST(VOItemNotaEntrada, CustoFinalJuntaAsPartesPorUnidade)
{
    const struct {
        Item item;
        float custo;
    } casos[] = {
        // 10 - 20/8 - 0.5 + 0.25 + 1.5 + 0.75 + 4/8
        {{10, 20, 8, 0.5f, 0.25f, 1.5f, 0.75f, 4}, 10.0f},
        {{3.3f, 0, 1, 0, 0, 0, 0, 0}, 3.3f},
        // summed in double, rounded once: in single each 1 would be lost
        {{16777216, 0, 1, 0, 0, 1, 1, 0}, 16777218.0f},
        {{5, 0, 2, 6, 0, 0, 0, 0}, -1.0f},
    };
    for (const auto& c : casos) {
        VOItemNotaEntrada r = itemCom(c.item);
        EXPECT_EQ(r.Vl_UnitFinal(), c.custo) << c.item.unitNota;
        EXPECT_EQ(r.obter(u"Vl_UnitFinal"), Variant(c.custo));
    }
}

TEST(VOItemNotaEntrada, CustoFinalNaoGuardaOQueSeAtribui)
{
    VOItemNotaEntrada r = itemCom({10, 20, 8, 0.5f, 0.25f, 1.5f, 0.75f, 4});
    r.definir(u"Vl_UnitFinal", 99.0f);
    EXPECT_EQ(r.Vl_UnitFinal(), 10.0f);
    r.Vl_Frete = 1.75f;
    EXPECT_EQ(r.Vl_UnitFinal(), 11.0f);
}

TEST(VOItemNotaEntrada, CustoFinalSemQuantidadeOuForaDoSingleFalha)
{
    const float maior = std::numeric_limits<float>::max();
    const struct {
        const char* caso;
        Item item;
        int erro;
    } casos[] = {
        {"registro novo: zero sobre zero", {0, 0, 0, 0, 0, 0, 0, 0}, ErroNumero::Overflow},
        {"desconto sobre zero", {0, 1, 0, 0, 0, 0, 0, 0}, ErroNumero::DivisaoPorZero},
        {"ipi sobre zero sem desconto", {10, 0, 0, 0, 0, 0, 0, 4}, ErroNumero::Overflow},
        {"soma além do single", {maior, 0, 1, 0, 0, maior, 0, 0}, ErroNumero::Overflow},
        {"diferença além do single", {-maior, 0, 1, maior, 0, 0, 0, 0}, ErroNumero::Overflow},
    };
    for (const auto& c : casos) {
        VOItemNotaEntrada r = itemCom(c.item);
        EXPECT_EQ(teste::numeroDoErro([&] { r.Vl_UnitFinal(); }), c.erro) << c.caso;
        EXPECT_EQ(teste::numeroDoErro([&] { r.obter(u"Vl_UnitFinal"); }), c.erro) << c.caso;
    }
}

}  // namespace
}  // namespace contrato
