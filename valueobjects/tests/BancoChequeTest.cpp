#include "RegistroFinanceiro.h"

#include "VOChequeEmLote.h"
#include "VOConBan.h"
#include "VOLanCcBancaria.h"
#include "VOLanCcPessoa.h"
#include "VOLoteSaidaCheque.h"
#include "VOTipoLanCCBancaria.h"
#include "VOTipoSaidaCheque.h"

namespace financeiro {
namespace {

const std::vector<Registro> registros = {
    {"VOConBan", criar<VOConBan>(),
     {
         {"Cd_ClienteBanco", Long},
         {"Vl_LimiteChequeEsp", Money},
         {"Nm_Gerente", Texto},
         {"Cd_Telefone", Texto},
         {"Nm_Correntista", Texto},
         {"Dv_Conta", Texto},
         {"Dv_Agencia", Texto},
         {"Cd_Conta", Long},
         {"Cd_Agencia", Int},
         {"Cd_PessoaUsuaria", Long},
         {"Cd_Banco", Int},
     }},
    {"VOLanCcBancaria", criar<VOLanCcBancaria>(),
     {
         {"Vl_Saldo", Money},
         {"Vl_Lancamento", Money},
         {"Ic_Conciliado", Bool},
         {"Dt_LanRealizado", Date},
         {"Dt_LanPrevisto", Date},
         {"Cd_TipoLanCCBancaria", Byte},
         {"Cd_Conta", Long},
         {"Cd_Agencia", Int},
         {"Cd_Banco", Int},
         {"Cd_PessoaUsuaria", Long},
         {"No_LanCcBancaria", Long},
         {"Id_Lancamento", Texto},
         {"Ds_Historico", Texto},
         {"Nm_Favorecido", Texto},
     }},
    {"VOTipoLanCCBancaria", criar<VOTipoLanCCBancaria>(),
     {
         {"Cd_ContaDespesa", Long},
         {"Fl_PermitirNaoDigDt_LanConta", Bool},
         {"Fl_PermitirValorNegativo", Bool},
         {"Fl_PermitirValorPositivo", Bool},
         {"Fl_PermitirDuplicidadeNumero", Bool},
         {"Fl_DigitarNumero", Bool},
         {"Nm_TipoLanCCBancaria", Texto},
         {"Cd_TipoLanCCBancaria", Byte},
         {"Fl_PermitirFavorecido", Bool},
     }},
    {"VOLanCcPessoa", criar<VOLanCcPessoa>(),
     {
         {"Fl_Digitado", Bool},
         {"Tp_Lancamento", Byte},
         {"Vl_Saldo", Money},
         {"Vl_Lancamento", Money},
         {"Ds_Historico", Texto},
         {"No_LancamentoCcPessoa", Long},
         {"Dt_Lancamento", Date},
         {"Cd_Pessoa", Long},
     },
     {
         {"Cd_Pessoa", evento<VOLanCcPessoa, &VOLanCcPessoa::mudouPessoa>(), false},
     }},
    {"VOChequeEmLote", criar<VOChequeEmLote>(),
     {
         {"Dt_Compensacao", Date},
         {"No_Recebimento", Long},
         {"No_LoteSaidaCheque", Long},
         {"Cd_PessoaUsuaria", Long},
     }},
    {"VOLoteSaidaCheque", criar<VOLoteSaidaCheque>(),
     {
         {"Vl_TotChequeMaior", Money},
         {"Qt_ChequeMaior", Int},
         {"Vl_TotChequeMenor", Money},
         {"Qt_ChequeMenor", Int},
         {"Vl_ChequeMaior", Money},
         {"Cd_Conta", Long},
         {"Cd_Agencia", Int},
         {"Cd_Banco", Long},
         {"Cd_Fornecedor", Long},
         {"Cd_SaidaCheque", Long},
         {"Dt_Abertura", Date},
         {"No_LoteSaidaCheque", Long},
         {"Cd_PessoaUsuaria", Long},
     }},
    {"VOTipoSaidaCheque", criar<VOTipoSaidaCheque>(),
     {
         {"Fl_PedirConfirmacaoChDataFutura", Bool},
         {"Fl_AceitarChDataFutura", Bool},
         {"No_Relatorio", Byte},
         {"No_LayOutExportacao", Byte},
         {"Fl_DigFornecedor", Bool},
         {"Fl_DigConta", Bool},
         {"Fl_DigAgencia", Bool},
         {"Fl_SaidaParaBanco", Bool},
         {"Cd_Banco", Int},
         {"Nm_SaidaCheque", Texto},
         {"Cd_SaidaCheque", Long},
     }},
};

INSTANCIAR_REGISTROS(Banco, registros);

}  // namespace
}  // namespace financeiro
