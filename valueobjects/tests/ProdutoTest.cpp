#include "ContratoDeRegistro.h"

#include "VOCFOP.h"
#include "VOGrupoNBM.h"
#include "VOGrupoProduto.h"
#include "VOItemTransfEmbalagem.h"
#include "VONaturezaProduto.h"
#include "VOProduto.h"
#include "VOProdutoTransferencia.h"

namespace contrato {
namespace {

const std::vector<Registro> registros = {
    {.nome = "VOProduto",
     .criar = criar<VOProduto>(),
     .colunas = {
     {"Cd_ProdutoSEF", Long}, {"Fl_Complemento", Byte}, {"Qt_Emitir", Single}, {"No_TribCofins", Byte},
     {"No_TribPis", Byte}, {"Cd_Origem", Texto}, {"Vl_PresIcms", Money}, {"Tx_BaseCalculo", Money},
     {"Tx_IcmsSub", Money}, {"Tx_Icms", Money}, {"No_PresIcms", Texto}, {"No_TribIcms", Byte},
     {"Vl_CredIcmsMedio", Money}, {"Vl_CustoMedio", Money}, {"Cd_CodBarras", Texto}, {"Fl_VendBomba", Bool},
     {"Qt_Estoque", Single}, {"Qt_Venda", Int}, {"Vl_Preco", Money}, {"No_SitTributaria", Texto},
     {"Cd_Natureza", Long}, {"Cd_GrupoProduto", Long}, {"Cd_GrupoNBM", Long}, {"Cd_Unidade", Texto},
     {"No_Tipo", Enum}, {"No_CalculoValorTotal", Enum}, {"No_TipoProducao", Enum},
     {"Cd_ContaMargemContribuicao", Long}, {"Nm_Produto", Texto}, {"Cd_Produto", Long},
     {"Cd_PessoaUsuaria", Long}, {"Qt_EstoqueInicial", Money}, {"Vl_CredIcmsMedioInicial", Single},
     {"Vl_CustoMedioInicial", Single}, {"Ic_PermitidoVenderFracaoDeUnidade", Bool}, {"Vl_CustoUltimo", Money},
     {"Tx_IcmsStAnterior", Money}, {"Vl_BaseCalculoIcmsStAnterior", Money}, {"Ic_MostrarEstoque", Bool},
     {"Ic_Ativo", Bool}, {"Qt_DiferencaInventarioEstoque", Single}
     },
     .padroes = {{"No_CalculoValorTotal", Arredondamento}, {"No_TipoProducao", ProducaoTerceiro}, {"Ic_Ativo", true}},
     .mantidos = {"Ic_MostrarEstoque"},
     .eventos = {{"Cd_GrupoProduto", evento<VOProduto, &VOProduto::mudouGrupoProduto>(), true},
                 {"Cd_Natureza", evento<VOProduto, &VOProduto::mudouNatureza>(), true},
                 {"Cd_ContaMargemContribuicao", evento<VOProduto, &VOProduto::mudouContaMargemContribuicao>(), true}}},
    {.nome = "VONaturezaProduto",
     .criar = criar<VONaturezaProduto>(),
     .colunas = {
     {"Cd_CFOPDevolucaoInterestadual", Texto}, {"Cd_CFOPDevolucaoEstadual", Texto},
     {"Cd_CFOPCompraInterestadual", Texto}, {"Cd_CFOPCompraEstadual", Texto},
     {"Cd_CFOPsimplesRemessaInterestadual", Texto}, {"Cd_CFOPsimplesRemessaEstadual", Texto},
     {"Cd_CFOPVendaInterestadual", Texto}, {"Cd_CFOPVendaEstadual", Texto}, {"Nm_Natureza", Texto},
     {"Cd_Natureza", Long}, {"Cd_CFOPNotaCupomInterestadual", Texto}, {"Cd_CFOPNotaCupomEstadual", Texto},
     {"Cd_CompCFOPNotaCupomInterestadual", Texto}, {"Cd_CompCFOPNotaCupomEstadual", Texto},
     {"Cd_CompCFOPDevolucaoInterestadual", Texto}, {"Cd_CompCFOPDevolucaoEstadual", Texto},
     {"Cd_CompCFOPCompraInterestadual", Texto}, {"Cd_CompCFOPCompraEstadual", Texto},
     {"Cd_CompCFOPsimplesRemessaInterestadual", Texto}, {"Cd_CompCFOPsimplesRemessaEstadual", Texto},
     {"Cd_CompCFOPVendaInterestadual", Texto}, {"Cd_CompCFOPVendaEstadual", Texto},
     {"Cd_CFOPCompRemessaConsertoInterestadual", Texto}, {"Cd_CFOPRemessaConsertoInterestadual", Texto},
     {"Cd_CompCFOPRemessaConsertoEstadual", Texto}, {"Cd_CFOPRemessaConsertoEstadual", Texto},
     {"Ic_DestacarIcmsST", Bool}
     },
     .mantidos = {"Cd_CFOPNotaCupomInterestadual", "Cd_CFOPNotaCupomEstadual"}},
    {.nome = "VOGrupoProduto",
     .criar = criar<VOGrupoProduto>(),
     .colunas = {
     {"Nm_GrupoProduto", Texto}, {"Cd_GrupoProduto", Long}
     }},
    {.nome = "VOGrupoNBM",
     .criar = criar<VOGrupoNBM>(),
     .colunas = {
     {"Nm_GrupoNBM", Texto}, {"Cd_GrupoNBM", Long}
     }},
    {.nome = "VOCFOP",
     .criar = criar<VOCFOP>(),
     .colunas = {
     {"Ds_Cfop", Texto}, {"Cd_Cfop", Long}
     }},
    {.nome = "VOProdutoTransferencia",
     .criar = criar<VOProdutoTransferencia>(),
     .colunas = {
     {"Cd_PessoaUsuaria", Long}, {"Qt_FatorMultiplicacao", Money}, {"Cd_ProdutoEntrada", Long},
     {"Cd_ProdutoBaixa", Long}, {"Ic_TransferenciaAutomatica", Bool}
     }},
    {.nome = "VOItemTransfEmbalagem",
     .criar = criar<VOItemTransfEmbalagem>(),
     .colunas = {
     {"Cd_PessoaUsuaria", Long}, {"Cd_LancamentoCardexEntrada", Long}, {"Cd_LancamentoCardexBaixa", Long},
     {"Qt_UnidadeEntrada", Double}, {"Cd_ProdutoEntrada", Long}, {"Qt_UnidadeBaixa", Double},
     {"Cd_ProdutoBaixa", Long}, {"Dt_Transferencia", Date}, {"No_Transferencia", Long}
     }},
};

CONTRATO_INSTANCIAR(Produto, registros);

}  // namespace
}  // namespace contrato
