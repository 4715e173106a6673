#pragma once

#include "ObjetoValor.h"

// One payable type (table TipoContaAPagar).
#define VOTIPOCONTAAPAGAR_PROPRIEDADES(P, A, K, R, C, L) \
    P(QString, Ds_ContaAPagar, vo::zero) \
    P(int32_t, Cd_TipoContaAPagar, vo::zero)

class VOTipoContaAPagar : public ObjetoValor {
    VO_PROPRIEDADES(VOTIPOCONTAAPAGAR_PROPRIEDADES)
public:
    VOTipoContaAPagar() { Default(); }
};
