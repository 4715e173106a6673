#pragma once

#include "Evento.h"
#include "ObjetoValor.h"

// One fuel tank of the user company: its product, the piping system it
// belongs to, its capacity and the strapping table that turns its dipstick
// level into litres. The product is reset last and through its let, so every
// Default() announces it once, with the rest of the tank already at zero.
#define VOTANQUE_PROPRIEDADES(P, A, K, R, C, L) \
    P(uint8_t, Tp_MedidaTanque, vo::zero) \
    P(double, Qt_Estoque, vo::zero) \
    P(uint8_t, Cd_SisTubulacao, vo::zero) \
    P(Currency, Qt_Capacidade, vo::zero) \
    P(uint8_t, No_Tanque, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    L(int32_t, Cd_Produto, vo::zero)

class VOTanque : public ObjetoValor {
    VO_PROPRIEDADES(VOTANQUE_PROPRIEDADES)
public:
    VOTanque() { Default(); }

    Evento<> mudouProduto;  // on every assignment, also of the same product
};
