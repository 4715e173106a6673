#pragma once

#include "ObjetoValor.h"

// A street type (table TipoLogradouro); its abbreviation begins a printed address.
#define VOTIPOLOGRADOURO_PROPRIEDADES(P, A, K, R, C, L) \
    P(QString, Ds_AbreviadoTipoLogradouro, vo::zero) \
    P(QString, Nm_TipoLogradouro, vo::zero) \
    P(int32_t, Cd_TipoLogradouro, vo::zero)

class VOTipoLogradouro : public ObjetoValor {
    VO_PROPRIEDADES(VOTIPOLOGRADOURO_PROPRIEDADES)
public:
    VOTipoLogradouro() { Default(); }
};
