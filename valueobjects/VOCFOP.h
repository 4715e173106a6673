#pragma once

#include "ObjetoValor.h"

// A fiscal operation code with its description (table CFOP).
#define VOCFOP_PROPRIEDADES(P, A, K, R, C, L) \
    P(QString, Ds_Cfop, vo::zero) \
    P(int32_t, Cd_Cfop, vo::zero)

class VOCFOP : public ObjetoValor {
    VO_PROPRIEDADES(VOCFOP_PROPRIEDADES)
public:
    VOCFOP() { Default(); }
};
