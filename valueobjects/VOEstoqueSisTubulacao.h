#pragma once

#include "ObjetoValor.h"

// The stock of one piping system at the end of one day and the movements
// that lead to it from the previous day's stock. Default() clears it like
// the other stock records, so a failed read leaves no stale day behind.
#define VOESTOQUESISTUBULACAO_PROPRIEDADES(P, A, K, R, C, L) \
    P(bool, Fl_CalcFecDiario, vo::zero) \
    P(float, Qt_Estoque, vo::zero) \
    P(float, Qt_Perdas, vo::zero) \
    P(float, Qt_Saidas, vo::zero) \
    P(float, Qt_Sobras, vo::zero) \
    P(float, Qt_Entradas, vo::zero) \
    P(float, Qt_EstoqueAnt, vo::zero) \
    P(int32_t, Cd_Produto, vo::zero) \
    P(uint8_t, Cd_SisTubulacao, vo::zero) \
    P(QDateTime, Dt_Estoque, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero)

class VOEstoqueSisTubulacao : public ObjetoValor {
    VO_PROPRIEDADES(VOESTOQUESISTUBULACAO_PROPRIEDADES)
public:
    VOEstoqueSisTubulacao() { Default(); }
};
