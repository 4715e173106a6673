#pragma once

#include "ObjetoValor.h"

// A customer group (table GrupoCliente).
#define VOGRUPOCLIENTE_PROPRIEDADES(P, A, K, R, C, L) \
    P(QString, Nm_GrupoCliente, vo::zero) \
    P(int32_t, Cd_GrupoCliente, vo::zero)

class VOGrupoCliente : public ObjetoValor {
    VO_PROPRIEDADES(VOGRUPOCLIENTE_PROPRIEDADES)
public:
    VOGrupoCliente() { Default(); }
};
