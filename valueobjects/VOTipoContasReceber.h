#pragma once

#include "VOTipoContaAReceber.h"

// The receivable type under its other key name, Cd_ContaReceber. No table
// stores it; it stays in the library's interface.
#define VOTIPOCONTASRECEBER_PROPRIEDADES(P, A, K, R, C, L) \
    BLOCO_TIPOCONTAARECEBER(P, A, K, R, C, L) \
    P(int32_t, Cd_ContaReceber, vo::zero)

class VOTipoContasReceber : public ObjetoValor {
    VO_PROPRIEDADES(VOTIPOCONTASRECEBER_PROPRIEDADES)
public:
    // No reset on creation: the fields start at their zero values all the same.
    VOTipoContasReceber() = default;
};
