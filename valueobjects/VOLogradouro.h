#pragma once

#include "Evento.h"
#include "ObjetoValor.h"

// A street of a city (table Logradouro).
#define VOLOGRADOURO_PROPRIEDADES(P, A, K, R, C, L) \
    A(int32_t, Cd_Cidade, vo::zero) \
    A(int32_t, Cd_TipoLogradouro, vo::zero) \
    P(QString, Nm_Logradouro, vo::zero) \
    P(int32_t, Cd_Logradouro, vo::zero) \
    P(int32_t, Cd_TituloEPatente, vo::zero)

class VOLogradouro : public ObjetoValor {
    VO_PROPRIEDADES(VOLOGRADOURO_PROPRIEDADES)
public:
    VOLogradouro() { Default(); }

    Evento<> mudouCidade;          // the city code was assigned, changed or not
    Evento<> mudouTipoLogradouro;  // the street type changed
};
