#pragma once

#include "Evento.h"
#include "ObjetoValor.h"

// A district of a city (table Bairro).
#define VOBAIRRO_PROPRIEDADES(P, A, K, R, C, L) \
    A(int32_t, Cd_Cidade, vo::zero) \
    P(QString, Nm_Bairro, vo::zero) \
    P(int32_t, Cd_Bairro, vo::zero)

class VOBairro : public ObjetoValor {
    VO_PROPRIEDADES(VOBAIRRO_PROPRIEDADES)
public:
    VOBairro() { Default(); }

    Evento<> mudouCidade;  // the city code changed
};
