#include "PropriedadesDoRegistro.h"
#include "VOReducaoZ.h"

namespace {

using T = VarType;

ListaEsperada propriedadesReducaoZ()
{
    const ListaEsperada inicio = {
        {"Cd_PessoaUsuaria", T::Long}, {"Dt_Movimento", T::Date}, {"No_Impressora", T::Long},
        {"Qt_ContReducoes", T::Long}, {"No_ModoEmissaoReducaoZ", T::Long}, {"Dt_EmissaoReducaoZ", T::Date},
        {"No_OrdemUsuario", T::Long}, {"No_ContadorReinicioDeOperacao", T::Long}, {"No_ContadorReducaoZ", T::Long},
        {"Qt_ContOperacoes", T::Long}, {"No_ContadorGeralOperacoesNaoFiscais", T::Long},
        {"No_ContadorCupomFiscal", T::Long}, {"No_ContadorGeralRelatorioGerencial", T::Long},
        {"No_ContadorFitaDetalheEmitida", T::Long}, {"No_ContadorOperacaoNaoFiscalCancelada", T::Long},
        {"No_ContadorCupomFiscalCancelado", T::Long}, {"Ds_ContadorEspecificoOperacoesNaoFiscais", T::String},
        {"Ds_ContadorEspecificoRelatoriosGerenciais", T::String}, {"No_ContadorComprovantesDebitoOuCredito", T::Long},
        {"No_ContadorComprovantesDeDebitoOuCreditoNaoEmitidos", T::Long},
        {"No_ContadorComprovantesDebitoOuCreditoCancelados", T::Long}, {"Vl_GTotalFinal", T::Currency},
    };
    ListaEsperada l = inicio + numeradas("Tp_T", T::Long, {4, 3, 2, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 2)
                      + numeradas("Vl_T", T::Currency, indices(1, 16), 2)
                      + numeradas("Al_T", T::Currency, {9, 8, 7, 6, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15, 16}, 2);
    for (int t : indices(17, 20))
        l = l + numeradas("Tp_T", T::Long, {t}) + numeradas("Vl_T", T::Currency, {t}) + numeradas("Al_T", T::Currency, {t});
    return l + ListaEsperada{
               {"Vl_IsentasICMS", T::Currency}, {"Vl_NaoIncidenciaICMS", T::Currency}, {"Vl_SubTribICMS", T::Currency},
               {"Vl_IsentasISS", T::Currency}, {"Vl_NaoIncidenciaISS", T::Currency}, {"Vl_SubTribISS", T::Currency},
               {"Vl_DescontosICMS", T::Currency}, {"Vl_DescontosISS", T::Currency}, {"Vl_AcrescimosICMS", T::Currency},
               {"Vl_AcrescimosISS", T::Currency}, {"Vl_CancelamentosICMS", T::Currency},
               {"Vl_CancelamentosISS", T::Currency}, {"Ds_TotalizadoresParciaisNaoSujeitosAoICMS", T::String},
               {"Vl_TotalizadorSangria", T::Currency}, {"Vl_TotalizadorSuprimento", T::Currency},
               {"Vl_TotalizadorCancelamentosNaoFiscais", T::Currency},
               {"Vl_TotalizadorDescontosNaoFiscais", T::Currency}, {"Vl_TotalizadorAcrescimosNaoFiscais", T::Currency},
               {"Ds_LetraIndicativaMemoriaAdicional", T::String}, {"Ds_TipoECF", T::String}, {"Ds_MarcaECF", T::String},
               {"Ds_ModeloECF", T::String}, {"Ds_VersaoSoftwareBasicoECF", T::String},
               {"Dt_InstalacaoSoftwareECF", T::Date}, {"No_CnpjEmpresaUsuariaECF", T::String},
               {"Cd_IEstadualEmpresaUsuariaECF", T::String}, {"Ic_PermiteDescontoISS", T::Boolean},
           };
}

// The printer's identification, from its additional-memory letter on.
const QSet<QString> identificacao = {
    "Ds_LetraIndicativaMemoriaAdicional", "Ds_TipoECF", "Ds_MarcaECF", "Ds_ModeloECF", "Ds_VersaoSoftwareBasicoECF",
    "Dt_InstalacaoSoftwareECF", "No_CnpjEmpresaUsuariaECF", "Cd_IEstadualEmpresaUsuariaECF", "Ic_PermiteDescontoISS",
};

INSTANCIAR_PROPRIEDADES_DO_REGISTRO(
    ReducaoZ, RegistroEsperado{"VOReducaoZ", criarRegistro<VOReducaoZ>(), propriedadesReducaoZ(), {}, identificacao});

}  // namespace
