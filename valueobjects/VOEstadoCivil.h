#pragma once

#include "ObjetoValor.h"

// A marital state (table EstadoCivil).
#define VOESTADOCIVIL_PROPRIEDADES(P, A, K, R, C, L) \
    P(QString, Nm_EstadoCivil, vo::zero) \
    P(uint8_t, Cd_EstadoCivil, vo::zero)

class VOEstadoCivil : public ObjetoValor {
    VO_PROPRIEDADES(VOESTADOCIVIL_PROPRIEDADES)
public:
    VOEstadoCivil() { Default(); }
};
