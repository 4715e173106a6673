#pragma once

#include "ObjetoValor.h"

// A holiday.
#define VOFERIADO_PROPRIEDADES(P, A, K, R, C, L) \
    P(QString, Ds_Feriado, vo::zero) \
    P(QDateTime, Dt_Feriado, vo::zero)

class VOFeriado : public ObjetoValor {
    VO_PROPRIEDADES(VOFERIADO_PROPRIEDADES)
public:
    VOFeriado() { Default(); }
};
