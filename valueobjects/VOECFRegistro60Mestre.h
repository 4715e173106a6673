#pragma once

#include "ObjetoValor.h"

// What a fiscal printer's type-60 master report gives for one fiscal day
// (table ECFRegistro60Mestre): first and last coupon, reduction and restart
// counters, grand total at the start and end of the day.
#define VOECFREGISTRO60MESTRE_PROPRIEDADES(P, A, K, R, C, L) \
    P(QString, Ds_Transferiu, vo::zero) \
    P(Currency, Vl_GTotalFinal, vo::zero) \
    P(Currency, Vl_GTotalInicial, vo::zero) \
    P(int32_t, No_ReinicioDaOperacao, vo::zero) \
    P(int32_t, Qt_ContReducoes, vo::zero) \
    P(int32_t, No_CupomFiscalFinal, vo::zero) \
    P(int32_t, No_CupomFiscalInicial, vo::zero) \
    P(QString, Ds_ModeloECF, vo::zero) \
    P(QDateTime, Dt_Movimento, vo::zero) \
    P(int16_t, No_Impressora, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero)

class VOECFRegistro60Mestre : public ObjetoValor {
    VO_PROPRIEDADES(VOECFREGISTRO60MESTRE_PROPRIEDADES)
public:
    VOECFRegistro60Mestre() { Default(); }
};
