#pragma once

#include "ObjetoValor.h"

// The result of one account in one month, with the results of the twelve
// months before it (table LanContaContabilConsolidado).
#define VOLANCONTACONTABILCONSOLIDADO_PROPRIEDADES(P, A, K, R, C, L) \
    P(Currency, Vl_Resultado12, vo::zero) \
    P(Currency, Vl_Resultado11, vo::zero) \
    P(Currency, Vl_Resultado10, vo::zero) \
    P(Currency, Vl_Resultado09, vo::zero) \
    P(Currency, Vl_Resultado08, vo::zero) \
    P(Currency, Vl_Resultado07, vo::zero) \
    P(Currency, Vl_Resultado06, vo::zero) \
    P(Currency, Vl_Resultado05, vo::zero) \
    P(Currency, Vl_Resultado04, vo::zero) \
    P(Currency, Vl_Resultado03, vo::zero) \
    P(Currency, Vl_Resultado02, vo::zero) \
    P(Currency, Vl_Resultado01, vo::zero) \
    P(Currency, Vl_Resultado, vo::zero) \
    P(int32_t, No_Mes, vo::zero) \
    P(int32_t, No_Ano, vo::zero) \
    P(int32_t, Cd_ContaContabil, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero)

class VOLanContaContabilConsolidado : public ObjetoValor {
    VO_PROPRIEDADES(VOLANCONTACONTABILCONSOLIDADO_PROPRIEDADES)
public:
    VOLanContaContabilConsolidado() { Default(); }
};
