#pragma once

#include "ObjetoValor.h"

// One divergence found when a shift is reconciled; a shift has at most one
// of each type (table DivergenciaCaixa).
#define VODIVERGENCIACAIXA_PROPRIEDADES(P, A, K, R, C, L) \
    P(QString, Ds_Divergencia, vo::zero) \
    P(Currency, Vl_Divergencia, vo::zero) \
    P(int32_t, Cd_TipoDivergenciaCaixa, vo::zero) \
    P(int32_t, Cd_Caixa, vo::zero)

class VODivergenciaCaixa : public ObjetoValor {
    VO_PROPRIEDADES(VODIVERGENCIACAIXA_PROPRIEDADES)
public:
    VODivergenciaCaixa() { Default(); }
};
