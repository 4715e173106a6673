#pragma once

#include "ObjetoValor.h"

// A job function with its salary and hazard-pay rate (table Funcao).
#define VOFUNCAO_PROPRIEDADES(P, A, K, R, C, L) \
    P(Currency, Tx_AdicionalPericulosidade, vo::zero) \
    P(Currency, Vl_Salario, vo::zero) \
    P(QString, Nm_Funcao, vo::zero) \
    P(int32_t, Cd_Funcao, vo::zero)

class VOFuncao : public ObjetoValor {
    VO_PROPRIEDADES(VOFUNCAO_PROPRIEDADES)
public:
    VOFuncao() { Default(); }
};
