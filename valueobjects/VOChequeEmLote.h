#pragma once

#include "ObjetoValor.h"

// One received cheque placed in an outgoing cheque batch (table
// ChequeEmLote).
#define VOCHEQUEEMLOTE_PROPRIEDADES(P, A, K, R, C, L) \
    P(QDateTime, Dt_Compensacao, vo::zero) \
    P(int32_t, No_Recebimento, vo::zero) \
    P(int32_t, No_LoteSaidaCheque, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero)

class VOChequeEmLote : public ObjetoValor {
    VO_PROPRIEDADES(VOCHEQUEEMLOTE_PROPRIEDADES)
public:
    VOChequeEmLote() { Default(); }
};
