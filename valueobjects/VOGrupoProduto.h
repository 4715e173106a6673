#pragma once

#include "ObjetoValor.h"

// A product group (table GrupoProduto).
#define VOGRUPOPRODUTO_PROPRIEDADES(P, A, K, R, C, L) \
    P(QString, Nm_GrupoProduto, vo::zero) \
    P(int32_t, Cd_GrupoProduto, vo::zero)

class VOGrupoProduto : public ObjetoValor {
    VO_PROPRIEDADES(VOGRUPOPRODUTO_PROPRIEDADES)
public:
    VOGrupoProduto() { Default(); }
};
