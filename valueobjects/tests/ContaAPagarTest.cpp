#include "RegistroFinanceiro.h"

#include "VOContaAPagar.h"
#include "VOContaAPagarDeDespesa.h"
#include "VOContaAPagarDeNotaEntrada.h"
#include "VODespesa.h"
#include "VOItemDespesa.h"
#include "VOPagamento.h"
#include "VOPagamentoDeConta.h"
#include "VOPagamentoDeDespesa.h"
#include "VOPagamentoPorCaixa.h"
#include "VOPagamentoPorLanCcBancaria.h"
#include "VOPagamentoPorLanCcPessoa.h"
#include "VOTipoContaAPagar.h"
#include "VOTipoDespesa.h"
#include "VOTributosDespesa.h"

namespace financeiro {
namespace {

const std::vector<Registro> registros = {
    {"VOContaAPagar", criar<VOContaAPagar>(),
     {
         {"Cd_SeqDespesa", Long},
         {"Vl_SaldoDebito", Money},
         {"Vl_Pagamentos", Money},
         {"Vl_Descontos", Money},
         {"Vl_MoraMulta", Money},
         {"Vl_Acrescimo", Money},
         {"Vl_Debito", Money},
         {"Vl_MoraDiaria", Money},
         {"Dt_Vencimento", Date},
         {"Cd_BancoContaAPagar", Int},
         {"Qt_DiasProtesto", Byte},
         {"No_CodigoBarras", Texto},
         {"Cd_FPag", Byte},
         {"Ds_Documento", Texto},
         {"Cd_TipoContaAPagar", Byte},
         {"No_Situacao", Byte},
         {"No_ContasAPagar", Int},
         {"Cd_Fornecedor", Long},
         {"Cd_PessoaUsuaria", Long},
         {"Id_DocumentoFornecedor", Texto},
         {"Nm_FormularioEdicao", Texto},
         {"Ic_BaixandoConta", Bool, mantido},
     }},
    {"VOTipoContaAPagar", criar<VOTipoContaAPagar>(),
     {
         {"Ds_ContaAPagar", Texto},
         {"Cd_TipoContaAPagar", Long},
     }},
    {"VOContaAPagarDeDespesa", criar<VOContaAPagarDeDespesa>(),
     {
         {"No_Despesa", Long},
         {"No_ContasAPagar", Long},
         {"Cd_Fornecedor", Long},
         {"Cd_PessoaUsuaria", Long},
     }},
    {"VOContaAPagarDeNotaEntrada", criar<VOContaAPagarDeNotaEntrada>(),
     {
         {"No_Nota", Long},
         {"Cd_TipoNF", Int},
         {"Cd_Fornecedor", Long},
         {"No_ContasAPagar", Long},
         {"Cd_PessoaUsuaria", Long},
     }},
    {"VODespesa", criar<VODespesa>(),
     {
         {"Vl_Total", Money},
         {"No_Nota", Long},
         {"Cd_Fornecedor", Long},
         {"Dt_Lancamento", Date},
         {"Cd_Despesa", Long},
         {"Cd_SeqDespesa", Long},
         {"No_Despesa", Long},
         {"Cd_PessoaUsuaria", Long},
         {"Ic_Concluido", Bool},
         {"No_TipoLiquidacao", Long},
         {"Vl_IPI", Money},
         {"Vl_Seguro", Money},
         {"Vl_IcmsST", Money},
         {"Vl_BasCalIcmsST", Money},
         {"Vl_Frete", Money},
         {"Vl_OutrasDespesas", Money},
         {"Vl_TotProd", Money},
         {"Vl_Icms", Money},
         {"Vl_BasCalIcms", Money},
         {"Dt_Inclusao", Date},
     },
     {
         {"Cd_Fornecedor", evento<VODespesa, &VODespesa::mudouFornecedor>(), true},
     }},
    {"VOItemDespesa", criar<VOItemDespesa>(),
     {
         {"Vl_Lancamento", Money},
         {"Cd_PessoaUsuaria", Long},
         {"Nm_HistoricoComplementar", Texto},
         {"Cd_ContaContabil", Long},
         {"No_ItemDespesa", Long},
         {"Cd_SeqDespesa", Long},
     },
     {
         {"Cd_ContaContabil", evento<VOItemDespesa, &VOItemDespesa::mudouContaContabil>(), true},
     }},
    {"VOTipoDespesa", criar<VOTipoDespesa>(),
     {
         {"Tx_Provisao13", Money},
         {"Tx_ProvisaoFerias", Money},
         {"Fl_HabLanBan", Bool},
         {"Fl_HabContaPagar", Bool},
         {"Fl_HabLanCCFuncionario", Bool},
         {"Te_HistoricoComplementar", Texto},
         {"Fl_DigNotaFiscal", Bool},
         {"Fl_DigFornecedor", Bool},
         {"Nm_Despesa", Texto},
         {"Cd_Despesa", Long},
     }},
    {"VOTributosDespesa", criar<VOTributosDespesa>(),
     {
         {"No_SitTributaria", Texto},
         {"Tx_Icms", Money},
         {"Vl_TotalItem", Money},
         {"Vl_Icms", Money},
         {"Cd_Cfop", Long},
         {"No_Despesa", Long},
         {"Cd_PessoaUsuaria", Long},
     }},
    {"VOPagamento", criar<VOPagamento>(),
     {
         {"Vl_Principal", Money},
         {"Vl_MoraOuMulta", Money},
         {"Vl_Pagamento", Money},
         {"Dt_Pagamento", Date},
         {"No_PagamentoPor", Enum},
         {"No_PagamentoDe", Enum},
         {"Cd_Pagamento", Long},
         {"Cd_PessoaUsuaria", Long},
     }},
    {"VOPagamentoDeConta", criar<VOPagamentoDeConta>(),
     {
         {"Cd_Pagamento", Long},
         {"Cd_Fornecedor", Long},
         {"No_ContasAPagar", Long},
         {"Cd_PessoaUsuaria", Long},
     }},
    {"VOPagamentoDeDespesa", criar<VOPagamentoDeDespesa>(),
     {
         {"Cd_Pagamento", Long},
         {"No_Despesa", Long},
         {"Cd_PessoaUsuaria", Long},
     }},
    {"VOPagamentoPorCaixa", criar<VOPagamentoPorCaixa>(),
     {
         {"Cd_Pagamento", Long},
         {"Cd_PessoaUsuaria", Long},
         {"No_LancamentoCaixaGeral", Long},
         {"Dt_Lancamento", Date},
     }},
    {"VOPagamentoPorLanCcBancaria", criar<VOPagamentoPorLanCcBancaria>(),
     {
         {"No_LanCcBancaria", Long},
         {"Cd_Conta", Long},
         {"Cd_Agencia", Int},
         {"Cd_Banco", Int},
         {"Cd_Pagamento", Long},
         {"Cd_PessoaUsuaria", Long},
     }},
    {"VOPagamentoPorLanCcPessoa", criar<VOPagamentoPorLanCcPessoa>(),
     {
         {"Cd_Pagamento", Long},
         {"Cd_PessoaUsuaria", Long},
         {"No_LancamentoCcPessoa", Long},
         {"Dt_Lancamento", Date},
         {"Cd_Pessoa", Long},
     }},
};

INSTANCIAR_REGISTROS(ContaAPagar, registros);

}  // namespace
}  // namespace financeiro
