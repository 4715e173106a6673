#include "ContratoDeRegistro.h"
#include "VOReducaoZ.h"

namespace contrato {
namespace {

Colunas propriedadesReducaoZ()
{
    const Colunas inicio = {
        {"Cd_PessoaUsuaria", Long}, {"Dt_Movimento", Date}, {"No_Impressora", Long},
        {"Qt_ContReducoes", Long}, {"No_ModoEmissaoReducaoZ", Long}, {"Dt_EmissaoReducaoZ", Date},
        {"No_OrdemUsuario", Long}, {"No_ContadorReinicioDeOperacao", Long}, {"No_ContadorReducaoZ", Long},
        {"Qt_ContOperacoes", Long}, {"No_ContadorGeralOperacoesNaoFiscais", Long},
        {"No_ContadorCupomFiscal", Long}, {"No_ContadorGeralRelatorioGerencial", Long},
        {"No_ContadorFitaDetalheEmitida", Long}, {"No_ContadorOperacaoNaoFiscalCancelada", Long},
        {"No_ContadorCupomFiscalCancelado", Long}, {"Ds_ContadorEspecificoOperacoesNaoFiscais", Texto},
        {"Ds_ContadorEspecificoRelatoriosGerenciais", Texto}, {"No_ContadorComprovantesDebitoOuCredito", Long},
        {"No_ContadorComprovantesDeDebitoOuCreditoNaoEmitidos", Long},
        {"No_ContadorComprovantesDebitoOuCreditoCancelados", Long}, {"Vl_GTotalFinal", Money},
    };
    Colunas l = inicio + numeradas("Tp_T", Long, {4, 3, 2, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 2)
                      + numeradas("Vl_T", Money, indices(1, 16), 2)
                      + numeradas("Al_T", Money, {9, 8, 7, 6, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16}, 2);
    for (int t : indices(17, 20))
        l = l + numeradas("Tp_T", Long, {t}) + numeradas("Vl_T", Money, {t}) + numeradas("Al_T", Money, {t});
    return l + Colunas{
               {"Vl_IsentasICMS", Money}, {"Vl_NaoIncidenciaICMS", Money}, {"Vl_SubTribICMS", Money},
               {"Vl_IsentasISS", Money}, {"Vl_NaoIncidenciaISS", Money}, {"Vl_SubTribISS", Money},
               {"Vl_DescontosICMS", Money}, {"Vl_DescontosISS", Money}, {"Vl_AcrescimosICMS", Money},
               {"Vl_AcrescimosISS", Money}, {"Vl_CancelamentosICMS", Money},
               {"Vl_CancelamentosISS", Money}, {"Ds_TotalizadoresParciaisNaoSujeitosAoICMS", Texto},
               {"Vl_TotalizadorSangria", Money}, {"Vl_TotalizadorSuprimento", Money},
               {"Vl_TotalizadorCancelamentosNaoFiscais", Money},
               {"Vl_TotalizadorDescontosNaoFiscais", Money}, {"Vl_TotalizadorAcrescimosNaoFiscais", Money},
               {"Ds_LetraIndicativaMemoriaAdicional", Texto}, {"Ds_TipoECF", Texto}, {"Ds_MarcaECF", Texto},
               {"Ds_ModeloECF", Texto}, {"Ds_VersaoSoftwareBasicoECF", Texto},
               {"Dt_InstalacaoSoftwareECF", Date}, {"No_CnpjEmpresaUsuariaECF", Texto},
               {"Cd_IEstadualEmpresaUsuariaECF", Texto}, {"Ic_PermiteDescontoISS", Bool},
           };
}

// The printer's identification, from its additional-memory letter on.
const QSet<QString> identificacao = {
    "Ds_LetraIndicativaMemoriaAdicional", "Ds_TipoECF", "Ds_MarcaECF", "Ds_ModeloECF", "Ds_VersaoSoftwareBasicoECF",
    "Dt_InstalacaoSoftwareECF", "No_CnpjEmpresaUsuariaECF", "Cd_IEstadualEmpresaUsuariaECF", "Ic_PermiteDescontoISS",
};

const std::vector<Registro> registros = {
    {.nome = "VOReducaoZ", .criar = criar<VOReducaoZ>(), .colunas = propriedadesReducaoZ(), .mantidos = identificacao},
};

CONTRATO_INSTANCIAR(ReducaoZ, registros);

}  // namespace
}  // namespace contrato
