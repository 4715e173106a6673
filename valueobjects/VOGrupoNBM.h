#pragma once

#include "ObjetoValor.h"

// An NBM goods-classification group (table GrupoNBM).
#define VOGRUPONBM_PROPRIEDADES(P, A, K, R, C, L) \
    P(QString, Nm_GrupoNBM, vo::zero) \
    P(int32_t, Cd_GrupoNBM, vo::zero)

class VOGrupoNBM : public ObjetoValor {
    VO_PROPRIEDADES(VOGRUPONBM_PROPRIEDADES)
public:
    VOGrupoNBM() { Default(); }
};
