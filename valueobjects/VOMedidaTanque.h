#pragma once

#include "ObjetoValor.h"

// One point of a strapping table, shared by every user company: at this
// dipstick level (centimetres) a tank of the table holds these litres, up to
// the level of the table's next point.
#define VOMEDIDATANQUE_PROPRIEDADES(P, A, K, R, C, L) \
    P(Currency, Qt_Litros, vo::zero) \
    P(Currency, Qt_Centimetros, vo::zero) \
    P(uint8_t, Tp_MedidaTanque, vo::zero)

class VOMedidaTanque : public ObjetoValor {
    VO_PROPRIEDADES(VOMEDIDATANQUE_PROPRIEDADES)
public:
    VOMedidaTanque() { Default(); }
};
