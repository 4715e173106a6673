#pragma once

#include "Evento.h"
#include "ObjetoValor.h"

// The difference found for one piping system when a tank reconciliation is
// concluded: its tanks' measured stock minus its stock of that day.
#define VOCONCILIACAOESTOQUESISTUBULACAO_PROPRIEDADES(P, A, K, R, C, L) \
    P(float, Qt_Diferenca, vo::zero) \
    P(QDateTime, Dt_Conciliacao, vo::zero) \
    A(uint8_t, Cd_SisTubulacao, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero)

class VOConciliacaoEstoqueSisTubulacao : public ObjetoValor {
    VO_PROPRIEDADES(VOCONCILIACAOESTOQUESISTUBULACAO_PROPRIEDADES)
public:
    VOConciliacaoEstoqueSisTubulacao() { Default(); }

    Evento<> mudouSisTubulacao;  // on every assignment
};
