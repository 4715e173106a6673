#pragma once

#include "Evento.h"
#include "ObjetoValor.h"

// A federal state (table UF).
#define VOUF_PROPRIEDADES(P, A, K, R, C, L) \
    P(QString, Nm_UF, vo::zero) \
    P(QString, Ds_SiglaUF, vo::zero) \
    A(int32_t, Cd_UF, vo::zero)

class VOUF : public ObjetoValor {
    VO_PROPRIEDADES(VOUF_PROPRIEDADES)
public:
    VOUF() { Default(); }

    Evento<> mudouUF;  // the state code changed
};
