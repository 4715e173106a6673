#pragma once

#include "ObjetoValor.h"

// One line of a user company's income statement (table ContaDRE).
#define VOCONTADRE_PROPRIEDADES(P, A, K, R, C, L) \
    P(int16_t, Cd_Despesa, vo::zero) \
    P(int16_t, Cd_LancDespesa, vo::zero) \
    P(QString, Ds_ContaDRE, vo::zero) \
    P(uint8_t, Cd_Nivel3, vo::zero) \
    P(uint8_t, Cd_Nivel2, vo::zero) \
    P(uint8_t, Cd_Nivel1, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(int32_t, Cd_ContaDRE, vo::zero)

class VOContaDRE : public ObjetoValor {
    VO_PROPRIEDADES(VOCONTADRE_PROPRIEDADES)
public:
    VOContaDRE() { Default(); }
};
