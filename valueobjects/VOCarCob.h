#pragma once

#include "ObjetoValor.h"

// One collection portfolio to which customers and their receivables are
// assigned (table CarCob).
#define VOCARCOB_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(QString, Nm_CarCob, vo::zero) \
    P(int32_t, Cd_CarCob, vo::zero)

class VOCarCob : public ObjetoValor {
    VO_PROPRIEDADES(VOCARCOB_PROPRIEDADES)
public:
    VOCarCob() { Default(); }
};
