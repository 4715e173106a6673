#include "ContratoDeRegistro.h"
#include "Data.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "VOCupomFiscal.h"
#include "VOItemCupomFiscal.h"

namespace contrato {
namespace {

const Colunas propriedadesCupom = {
    {"Cd_PessoaUsuaria", Long}, {"Id_CampoExtraCF", Texto}, {"Cd_SequenciaNotaServico", Long},
    {"Vl_Cancelamentos", Money}, {"Vl_SubTrib", Money}, {"Vl_Isentas", Money},
    {"Vl_NaoTributadoICMS", Money}, {"Qt_ContReducoes", Long}, {"Vl_GTotal", Money},
    {"Fl_IssRetido", Bool}, {"Tx_Iss", Money}, {"Nm_IdCliente", Texto},
    {"Cd_FuncionarioEfeFechamento", Long}, {"Dt_EfeFechamento", Date}, {"Cd_Caixa", Long},
    {"No_Requisicao", Long}, {"Cd_Cfop", Texto}, {"Dt_Vencimento", Date},
    {"Cd_ContaAReceber", Long}, {"FL_Fechada", Texto}, {"Dt_Fechamento", Date},
    {"No_NF", Long}, {"Tp_ImpNf", Long}, {"No_Km", Long},
    {"Cd_Veiculo", Texto}, {"Cd_Cliente", Long}, {"Tp_Venda", Long},
    {"Vl_TotalLiquido", Money}, {"Vl_IssRetido", Money}, {"Vl_DesAcr", Money},
    {"Vl_Total", Money}, {"Vl_Iss", Money}, {"Vl_BasCalIss", Money},
    {"Vl_TotSer", Money}, {"Vl_Icms", Money}, {"Vl_BasCalIcms", Money},
    {"Vl_TotProd", Money}, {"Cd_Funcionario", Long}, {"Hr_Emissao", Texto},
    {"Dt_Emissao", Date}, {"No_CupomFiscal", Long}, {"No_ContadorCupomFiscal", Long},
    {"No_Impressora", Byte}, {"Vl_LimiteCredito", Money}, {"Ic_CupomConcluido", Bool},
    {"Cd_SequenciaNotaCupom", Long}, {"Ic_BaixaAutomatica", Bool}, {"Vl_DescontoCF", Money},
    {"Cd_Vendedor", Long}, {"Dt_Movimento", Date}, {"Id_Empenho", Texto},
    {"Dt_Conclusao", Date},
};

const Colunas propriedadesItem = {
    {"Cd_PessoaUsuaria", Long}, {"Cd_SisTubulacao", Byte}, {"Cd_LancamentoCardex", Long},
    {"Cd_Abastecimento", Long}, {"No_TribIcms", Texto}, {"Tx_BaseCalculo", Single},
    {"Tx_Icms", Single}, {"Cd_Unidade", Texto}, {"No_SitTributaria", Texto},
    {"Vl_AltDig", Money}, {"Vl_AltAut", Money}, {"Vl_UnitVenda", Money},
    {"Vl_UnitTabela", Money}, {"Qt_Unidade", Double}, {"No_Item", Byte},
    {"Cd_Produto", Long}, {"Dt_Emissao", Date}, {"No_CupomFiscal", Long},
    {"No_Impressora", Byte}, {"Cd_PonVen", Long}, {"Cd_Cfop", Texto},
    {"Cd_CompCFOP", Texto}, {"Cd_Bomba", Byte}, {"Vl_ComissaoVendedor", Money},
    {"Qt_KmPorLitro", Money}, {"No_Tipo", Byte},
};

const std::vector<Registro> registros = {
    {.nome = "VOCupomFiscal",
     .criar = criar<VOCupomFiscal>(),
     .colunas = propriedadesCupom,
     .padroes = {{"Tp_ImpNf", Tp_ImpNfEnumNao}, {"Tp_Venda", Tp_VendaACreditoPlaca}},
     .mantidos = {"Dt_Movimento", "Dt_Conclusao"},
     .eventos = {{"Cd_Cliente", evento<VOCupomFiscal, &VOCupomFiscal::mudouCliente>(), true},
                 {"Vl_DescontoCF", evento<VOCupomFiscal, &VOCupomFiscal::mudouDescontoCF>(), true}},
     .apenasData = {"Dt_Emissao"}},
    {.nome = "VOItemCupomFiscal",
     .criar = criar<VOItemCupomFiscal>(),
     .colunas = propriedadesItem,
     .padroes = {{"No_Tipo", uint8_t(TipoProdutos)}},
     .mantidos = {"Cd_Bomba"},
     .eventos = {{"Cd_Produto", evento<VOItemCupomFiscal, &VOItemCupomFiscal::mudouProduto>(), false}}},
};

CONTRATO_INSTANCIAR(Cupom, registros);

TEST(VOCupomFiscal, DataDeEmissaoGuardaSoODia)
{
    const struct {
        QDateTime dado;
        QDateTime guardado;
    } casos[] = {
        {Data::civil(QDate(2009, 3, 14), QTime(17, 45)), Data::civil(QDate(2009, 3, 14), QTime(0, 0))},
        {Data::civil(QDate(2009, 3, 14), QTime(23, 59, 59, 999)), Data::civil(QDate(2009, 3, 14), QTime(0, 0))},
        {Data::zero(), Data::zero()},
        {Data::zero().addSecs(3600), Data::zero()},
        {Data::civil(QDate(1899, 12, 29), QTime(6, 0)), Data::civil(QDate(1899, 12, 29), QTime(0, 0))},
    };
    for (const auto& c : casos) {
        VOCupomFiscal r;
        r.setDt_Emissao(c.dado);
        EXPECT_EQ(r.Dt_Emissao(), c.guardado) << c.dado.toString().toStdString();
        r.definir(u"dt_emissao", c.dado);
        EXPECT_EQ(r.obter(u"Dt_Emissao").paraData(), c.guardado);
    }
}

TEST(VOItemCupomFiscal, ErroDeQuemOuveOProdutoChegaAQuemAtribuiComOCodigoGuardado)
{
    VOItemCupomFiscal r;
    r.mudouProduto.conectar([] { throw Erro(ErroNumero::RegistroNaoEncontrado, QStringLiteral("Registro nao encontrado")); });
    const Erro e = teste::erroDe([&] { r.definir(u"Cd_Produto", int32_t(10)); });
    EXPECT_EQ(e.numero(), ErroNumero::RegistroNaoEncontrado);
    EXPECT_EQ(r.Cd_Produto(), 10);
}

}  // namespace
}  // namespace contrato
