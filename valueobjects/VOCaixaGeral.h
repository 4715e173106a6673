#pragma once

#include "ObjetoValor.h"

// Names the general cash book of one user company; there is no table of
// its own.
#define VOCAIXAGERAL_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero)

class VOCaixaGeral : public ObjetoValor {
    VO_PROPRIEDADES(VOCAIXAGERAL_PROPRIEDADES)
public:
    VOCaixaGeral() { Default(); }
};
