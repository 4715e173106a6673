#pragma once

#include "Evento.h"
#include "ObjetoValor.h"

// A city of a state (table Cidade).
#define VOCIDADE_PROPRIEDADES(P, A, K, R, C, L) \
    A(int32_t, Cd_UF, vo::zero) \
    P(QString, Nm_Cidade, vo::zero) \
    P(int32_t, Cd_Cidade, vo::zero)

class VOCidade : public ObjetoValor {
    VO_PROPRIEDADES(VOCIDADE_PROPRIEDADES)
public:
    VOCidade() { Default(); }

    Evento<> mudouUF;  // the state code changed
};
