#pragma once

#include "ObjetoValor.h"

// A title or rank that street names carry (table TituloEPatente).
#define VOTITULOEPATENTE_PROPRIEDADES(P, A, K, R, C, L) \
    P(QString, Nm_AbreviacaoTituloEPatente, vo::zero) \
    P(QString, Nm_TituloEPatente, vo::zero) \
    P(int32_t, Cd_TituloEPatente, vo::zero)

class VOTituloEPatente : public ObjetoValor {
    VO_PROPRIEDADES(VOTITULOEPATENTE_PROPRIEDADES)
public:
    VOTituloEPatente() { Default(); }
};
