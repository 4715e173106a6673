#pragma once

#include "ObjetoValor.h"

// A bank, coded by its number (table Banco).
#define VOBANCO_PROPRIEDADES(P, A, K, R, C, L) \
    P(QString, Nm_Banco, vo::zero) \
    P(int32_t, Cd_Banco, vo::zero)

class VOBanco : public ObjetoValor {
    VO_PROPRIEDADES(VOBANCO_PROPRIEDADES)
public:
    VOBanco() { Default(); }
};
