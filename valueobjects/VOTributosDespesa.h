#pragma once

#include "ObjetoValor.h"

// One tax line of an expense: the part of its value under one CFOP, CST and
// ICMS rate (table TributosDespesa).
#define VOTRIBUTOSDESPESA_PROPRIEDADES(P, A, K, R, C, L) \
    P(QString, No_SitTributaria, vo::zero) \
    P(Currency, Tx_Icms, vo::zero) \
    P(Currency, Vl_TotalItem, vo::zero) \
    P(Currency, Vl_Icms, vo::zero) \
    P(int32_t, Cd_Cfop, vo::zero) \
    P(int32_t, No_Despesa, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero)

class VOTributosDespesa : public ObjetoValor {
    VO_PROPRIEDADES(VOTRIBUTOSDESPESA_PROPRIEDADES)
public:
    VOTributosDespesa() { Default(); }
};
