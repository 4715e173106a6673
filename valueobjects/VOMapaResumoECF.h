#pragma once

#include "Enumeracoes.h"
#include "ObjetoValor.h"

// The summary map of one fiscal printer for one movement day (table
// MapaResumoECF): the day's totals that the reduction Z closes, per tax slot
// (rate, sales, ICMS or ISS) and per tax class. The record only carries them;
// the summary-map business object fills and checks them. The user company's
// order number in the printer survives Default().
#define VOMAPARESUMOECF_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(Currency, Al_T20, vo::zero) \
    P(Currency, Vl_T20, vo::zero) \
    P(Currency, Al_T19, vo::zero) \
    P(Currency, Vl_T19, vo::zero) \
    P(Currency, Al_T18, vo::zero) \
    P(Currency, Vl_T18, vo::zero) \
    P(Currency, Al_T17, vo::zero) \
    P(Currency, Vl_T17, vo::zero) \
    P(Currency, Al_T16, vo::zero) \
    P(Currency, Vl_T16, vo::zero) \
    P(Currency, Al_T15, vo::zero) \
    P(Currency, Vl_T15, vo::zero) \
    P(Currency, Al_T14, vo::zero) \
    P(Currency, Vl_T14, vo::zero) \
    P(Currency, Al_T13, vo::zero) \
    P(Currency, Vl_T13, vo::zero) \
    P(Currency, Al_T12, vo::zero) \
    P(Currency, Vl_T12, vo::zero) \
    P(Currency, Al_T11, vo::zero) \
    P(Currency, Vl_T11, vo::zero) \
    P(Currency, Al_T10, vo::zero) \
    P(Currency, Vl_T10, vo::zero) \
    P(Currency, Al_T09, vo::zero) \
    P(Currency, Vl_T09, vo::zero) \
    P(Currency, Al_T08, vo::zero) \
    P(Currency, Vl_T08, vo::zero) \
    P(Currency, Al_T07, vo::zero) \
    P(Currency, Vl_T07, vo::zero) \
    P(Currency, Al_T06, vo::zero) \
    P(Currency, Vl_T06, vo::zero) \
    P(Currency, Al_T05, vo::zero) \
    P(Currency, Vl_T05, vo::zero) \
    P(Currency, Al_T04, vo::zero) \
    P(Currency, Vl_T04, vo::zero) \
    P(Currency, Al_T03, vo::zero) \
    P(Currency, Vl_T03, vo::zero) \
    P(Currency, Al_T02, vo::zero) \
    P(Currency, Vl_T02, vo::zero) \
    P(Currency, Al_T01, vo::zero) \
    P(Currency, Vl_T01, vo::zero) \
    P(Tp_TotalizadorECFEnum, Tp_T20, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T19, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T18, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T17, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T16, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T15, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T14, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T13, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T12, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T11, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T10, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T09, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T08, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T07, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T06, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T05, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T04, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T03, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T02, No_TotalizadorECFIcms) \
    P(Tp_TotalizadorECFEnum, Tp_T01, No_TotalizadorECFIcms) \
    P(Currency, Vl_NaoIncidencia, vo::zero) \
    P(Currency, Vl_Isentas, vo::zero) \
    P(Currency, Vl_SubTrib, vo::zero) \
    P(Currency, Vl_Servicos, vo::zero) \
    P(Currency, Vl_Descontos, vo::zero) \
    P(Currency, Vl_Cancelamentos, vo::zero) \
    P(Currency, Vl_GTotalInicial, vo::zero) \
    P(Currency, Vl_GTotalFinal, vo::zero) \
    P(int32_t, No_CupomFiscalFinal, vo::zero) \
    P(int32_t, No_CupomFiscalInicial, vo::zero) \
    P(int32_t, Qt_ContOperacoes, vo::zero) \
    P(int32_t, Qt_ContReducoes, vo::zero) \
    P(uint8_t, No_Impressora, vo::zero) \
    P(QDateTime, Dt_Movimento, vo::zero) \
    P(Currency, Vl_Acrescimos, vo::zero) \
    P(QDateTime, Dt_EmissaoReducaoZ, vo::zero) \
    P(int32_t, No_ContadorReinicioDeOperacao, vo::zero) \
    K(int32_t, No_OrdemUsuario)

class VOMapaResumoECF : public ObjetoValor {
    VO_PROPRIEDADES(VOMAPARESUMOECF_PROPRIEDADES)
public:
    VOMapaResumoECF() { Default(); }
};
