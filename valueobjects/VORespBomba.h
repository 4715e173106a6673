#pragma once

#include "ObjetoValor.h"

// The responsibility of one cash shift for one nozzle, from take-over to
// hand-over, with the totaliser readings at both ends and the litres sold.
#define VORESPBOMBA_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(double, No_EncerranteEletronicoFechamento, vo::zero) \
    P(double, No_EncerranteEletronicoAbertura, vo::zero) \
    P(double, No_EncerranteMecanicoFechamento, vo::zero) \
    P(double, No_EncerranteMecanicoAbertura, vo::zero) \
    P(int32_t, Cd_Bomba, vo::zero) \
    P(QDateTime, Dt_RespBomba, vo::zero) \
    P(int32_t, Cd_Caixa, vo::zero) \
    P(double, Qt_Venda, vo::zero)

class VORespBomba : public ObjetoValor {
    VO_PROPRIEDADES(VORESPBOMBA_PROPRIEDADES)
public:
    VORespBomba() { Default(); }
};
