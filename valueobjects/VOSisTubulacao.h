#pragma once

#include "ObjetoValor.h"

// A piping system: tanks of one fuel joined by pipes, from which the nozzles
// draw. Qt_Diferenca is the reconciliation difference still to be posted to
// the fuel book.
#define VOSISTUBULACAO_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(double, Qt_Diferenca, vo::zero) \
    P(double, Qt_EstoqueInicial, vo::zero) \
    P(Currency, Qt_Estoque, vo::zero) \
    P(int32_t, Cd_Produto, vo::zero) \
    P(uint8_t, Cd_SisTubulacao, vo::zero)

class VOSisTubulacao : public ObjetoValor {
    VO_PROPRIEDADES(VOSISTUBULACAO_PROPRIEDADES)
public:
    VOSisTubulacao() { Default(); }
};
