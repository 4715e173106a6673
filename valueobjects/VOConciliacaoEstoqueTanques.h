#pragma once

#include "Evento.h"
#include "ObjetoValor.h"

// The physical stock measured in one tank at one moment of a tank
// reconciliation; a day's entries are summed per piping system.
#define VOCONCILIACAOESTOQUETANQUES_PROPRIEDADES(P, A, K, R, C, L) \
    P(float, Qt_Estoque, vo::zero) \
    P(QDateTime, Dt_Conciliacao, vo::zero) \
    A(uint8_t, No_Tanque, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero)

class VOConciliacaoEstoqueTanques : public ObjetoValor {
    VO_PROPRIEDADES(VOCONCILIACAOESTOQUETANQUES_PROPRIEDADES)
public:
    VOConciliacaoEstoqueTanques() { Default(); }

    Evento<> mudouTanque;  // on every assignment, also of the same tank
};
