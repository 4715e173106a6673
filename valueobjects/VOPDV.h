#pragma once

#include "ObjetoValor.h"

// A point-of-sale terminal of the user company (table ZAV); a terminal with a
// database of its own names it here.
#define VOPDV_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, 0) \
    P(int32_t, Cd_ZAV, 0) \
    P(QString, Nm_ZAV, vo::zero) \
    P(QString, Ds_InstanciaBancoDeDados, vo::zero) \
    P(QString, Nm_BancoDeDados, vo::zero)

class VOPDV : public ObjetoValor {
    VO_PROPRIEDADES(VOPDV_PROPRIEDADES)
public:
    VOPDV() { Default(); }
};
