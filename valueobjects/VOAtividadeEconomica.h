#pragma once

#include "ObjetoValor.h"

// An economic activity (table AtividadeEconomica); whether it sells fuel
// shapes both programs.
#define VOATIVIDADEECONOMICA_PROPRIEDADES(P, A, K, R, C, L) \
    P(bool, Ic_VendeCombustiveis, vo::zero) \
    P(QString, Nm_AtividadeEconomica, vo::zero) \
    P(QString, Cd_AtividadeEconomica, vo::zero)

class VOAtividadeEconomica : public ObjetoValor {
    VO_PROPRIEDADES(VOATIVIDADEECONOMICA_PROPRIEDADES)
public:
    VOAtividadeEconomica() { Default(); }
};
