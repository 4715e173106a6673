#pragma once

#include "Evento.h"
#include "ObjetoValor.h"

// One fuel discharge of a purchase invoice into one tank.
#define VODESCARGA_PROPRIEDADES(P, A, K, R, C, L) \
    P(float, Qt_UnidadeDescarga, vo::zero) \
    A(int32_t, Cd_ProdutoDescarga, vo::zero) \
    A(uint8_t, No_Tanque, vo::zero) \
    P(int32_t, No_Entrada, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero)

class VODescarga : public ObjetoValor {
    VO_PROPRIEDADES(VODESCARGA_PROPRIEDADES)
public:
    VODescarga() { Default(); }

    // Both on every assignment, also of the value already held.
    Evento<> mudouProduto;
    Evento<> mudouTanque;
};
