#pragma once

#include "ObjetoValor.h"

// One account of a user company's three-level chart of accounts (table
// ContaContabil): level codes 2 and 3 at 0 make a first-level account.
#define VOCONTACONTABIL_PROPRIEDADES(P, A, K, R, C, L) \
    P(int16_t, Cd_Despesa, vo::zero) \
    P(int16_t, Cd_LancDespesa, vo::zero) \
    P(QString, Nm_ContaContabil, vo::zero) \
    P(uint8_t, Cd_Nivel3, vo::zero) \
    P(uint8_t, Cd_Nivel2, vo::zero) \
    P(uint8_t, Cd_Nivel1, vo::zero) \
    P(int32_t, Cd_ContaContabil, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(int32_t, Cd_ContaDRE, vo::zero)

class VOContaContabil : public ObjetoValor {
    VO_PROPRIEDADES(VOCONTACONTABIL_PROPRIEDADES)
public:
    VOContaContabil() { Default(); }
};
