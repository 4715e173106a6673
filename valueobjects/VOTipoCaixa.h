#pragma once

#include "ObjetoValor.h"

// One cash group; every shift belongs to one (table TipoCaixa).
#define VOTIPOCAIXA_PROPRIEDADES(P, A, K, R, C, L) \
    P(QString, Nm_TipoCaixa, vo::zero) \
    P(int32_t, Cd_TipoCaixa, vo::zero)

class VOTipoCaixa : public ObjetoValor {
    VO_PROPRIEDADES(VOTIPOCAIXA_PROPRIEDADES)
public:
    VOTipoCaixa() { Default(); }
};
