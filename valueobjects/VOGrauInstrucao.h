#pragma once

#include "ObjetoValor.h"

// An education level (table GrauInstrucao).
#define VOGRAUINSTRUCAO_PROPRIEDADES(P, A, K, R, C, L) \
    P(QString, Nm_GrauInstrucao, vo::zero) \
    P(uint8_t, Cd_GrauInstrucao, vo::zero)

class VOGrauInstrucao : public ObjetoValor {
    VO_PROPRIEDADES(VOGRAUINSTRUCAO_PROPRIEDADES)
public:
    VOGrauInstrucao() { Default(); }
};
