#pragma once

#include "Enumeracoes.h"
#include "ObjetoValor.h"

// One reduction Z of a fiscal printer (table ReducaoZ): the counters, grand
// total and tax totalisers the printer reports after closing a fiscal day,
// and the printer's identification, which Default() leaves alone. A new
// record starts zeroed without running Default().
#define VOREDUCAOZ_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(QDateTime, Dt_Movimento, vo::zero) \
    P(int32_t, No_Impressora, vo::zero) \
    P(int32_t, Qt_ContReducoes, vo::zero) \
    P(int32_t, No_ModoEmissaoReducaoZ, vo::zero) \
    P(QDateTime, Dt_EmissaoReducaoZ, vo::zero) \
    P(int32_t, No_OrdemUsuario, vo::zero) \
    P(int32_t, No_ContadorReinicioDeOperacao, vo::zero) \
    P(int32_t, No_ContadorReducaoZ, vo::zero) \
    P(int32_t, Qt_ContOperacoes, vo::zero) \
    P(int32_t, No_ContadorGeralOperacoesNaoFiscais, vo::zero) \
    P(int32_t, No_ContadorCupomFiscal, vo::zero) \
    P(int32_t, No_ContadorGeralRelatorioGerencial, vo::zero) \
    P(int32_t, No_ContadorFitaDetalheEmitida, vo::zero) \
    P(int32_t, No_ContadorOperacaoNaoFiscalCancelada, vo::zero) \
    P(int32_t, No_ContadorCupomFiscalCancelado, vo::zero) \
    P(QString, Ds_ContadorEspecificoOperacoesNaoFiscais, vo::zero) \
    P(QString, Ds_ContadorEspecificoRelatoriosGerenciais, vo::zero) \
    P(int32_t, No_ContadorComprovantesDebitoOuCredito, vo::zero) \
    P(int32_t, No_ContadorComprovantesDeDebitoOuCreditoNaoEmitidos, vo::zero) \
    P(int32_t, No_ContadorComprovantesDebitoOuCreditoCancelados, vo::zero) \
    P(Currency, Vl_GTotalFinal, vo::zero) \
    P(Tp_TotalizadorECFEnum, Tp_T04, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T03, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T02, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T01, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T05, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T06, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T07, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T08, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T09, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T10, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T11, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T12, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T13, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T14, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T15, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T16, No_TotalizadorECFIcms) \
    P(Currency, Vl_T01, vo::zero) \
    P(Currency, Vl_T02, vo::zero) \
    P(Currency, Vl_T03, vo::zero) \
    P(Currency, Vl_T04, vo::zero) \
    P(Currency, Vl_T05, vo::zero) \
    P(Currency, Vl_T06, vo::zero) \
    P(Currency, Vl_T07, vo::zero) \
    P(Currency, Vl_T08, vo::zero) \
    P(Currency, Vl_T09, vo::zero) \
    P(Currency, Vl_T10, vo::zero) \
    P(Currency, Vl_T11, vo::zero) \
    P(Currency, Vl_T12, vo::zero) \
    P(Currency, Vl_T13, vo::zero) \
    P(Currency, Vl_T14, vo::zero) \
    P(Currency, Vl_T15, vo::zero) \
    P(Currency, Vl_T16, vo::zero) \
    P(Currency, Al_T09, vo::zero) \
    P(Currency, Al_T08, vo::zero) \
    P(Currency, Al_T07, vo::zero) \
    P(Currency, Al_T06, vo::zero) \
    P(Currency, Al_T01, vo::zero) \
    P(Currency, Al_T02, vo::zero) \
    P(Currency, Al_T03, vo::zero) \
    P(Currency, Al_T04, vo::zero) \
    P(Currency, Al_T05, vo::zero) \
    P(Currency, Al_T10, vo::zero) \
    P(Currency, Al_T11, vo::zero) \
    P(Currency, Al_T12, vo::zero) \
    P(Currency, Al_T13, vo::zero) \
    P(Currency, Al_T14, vo::zero) \
    P(Currency, Al_T15, vo::zero) \
    P(Currency, Al_T16, vo::zero) \
    P(Tp_TotalizadorECFEnum, Tp_T17, No_TotalizadorECFIcms) \
    P(Currency, Vl_T17, vo::zero) \
    P(Currency, Al_T17, vo::zero) \
    P(Tp_TotalizadorECFEnum, Tp_T18, No_TotalizadorECFIcms) \
    P(Currency, Vl_T18, vo::zero) \
    P(Currency, Al_T18, vo::zero) \
    P(Tp_TotalizadorECFEnum, Tp_T19, No_TotalizadorECFIcms) \
    P(Currency, Vl_T19, vo::zero) \
    P(Currency, Al_T19, vo::zero) \
    P(Tp_TotalizadorECFEnum, Tp_T20, No_TotalizadorECFIcms) \
    P(Currency, Vl_T20, vo::zero) \
    P(Currency, Al_T20, vo::zero) \
    P(Currency, Vl_IsentasICMS, vo::zero) \
    P(Currency, Vl_NaoIncidenciaICMS, vo::zero) \
    P(Currency, Vl_SubTribICMS, vo::zero) \
    P(Currency, Vl_IsentasISS, vo::zero) \
    P(Currency, Vl_NaoIncidenciaISS, vo::zero) \
    P(Currency, Vl_SubTribISS, vo::zero) \
    P(Currency, Vl_DescontosICMS, vo::zero) \
    P(Currency, Vl_DescontosISS, vo::zero) \
    P(Currency, Vl_AcrescimosICMS, vo::zero) \
    P(Currency, Vl_AcrescimosISS, vo::zero) \
    P(Currency, Vl_CancelamentosICMS, vo::zero) \
    P(Currency, Vl_CancelamentosISS, vo::zero) \
    P(QString, Ds_TotalizadoresParciaisNaoSujeitosAoICMS, vo::zero) \
    P(Currency, Vl_TotalizadorSangria, vo::zero) \
    P(Currency, Vl_TotalizadorSuprimento, vo::zero) \
    P(Currency, Vl_TotalizadorCancelamentosNaoFiscais, vo::zero) \
    P(Currency, Vl_TotalizadorDescontosNaoFiscais, vo::zero) \
    P(Currency, Vl_TotalizadorAcrescimosNaoFiscais, vo::zero) \
    K(QString, Ds_LetraIndicativaMemoriaAdicional) \
    K(QString, Ds_TipoECF) \
    K(QString, Ds_MarcaECF) \
    K(QString, Ds_ModeloECF) \
    K(QString, Ds_VersaoSoftwareBasicoECF) \
    K(QDateTime, Dt_InstalacaoSoftwareECF) \
    K(QString, No_CnpjEmpresaUsuariaECF) \
    K(QString, Cd_IEstadualEmpresaUsuariaECF) \
    K(bool, Ic_PermiteDescontoISS)

class VOReducaoZ : public ObjetoValor {
    VO_PROPRIEDADES(VOREDUCAOZ_PROPRIEDADES)
};
