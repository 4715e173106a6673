#pragma once

#include "ObjetoValor.h"

// One batch of received cheques leaving the station, to a bank account or
// a supplier (table LoteSaidaCheque). Cd_Banco is a long here.
#define VOLOTESAIDACHEQUE_PROPRIEDADES(P, A, K, R, C, L) \
    P(Currency, Vl_TotChequeMaior, vo::zero) \
    P(int16_t, Qt_ChequeMaior, vo::zero) \
    P(Currency, Vl_TotChequeMenor, vo::zero) \
    P(int16_t, Qt_ChequeMenor, vo::zero) \
    P(Currency, Vl_ChequeMaior, vo::zero) \
    P(int32_t, Cd_Conta, vo::zero) \
    P(int16_t, Cd_Agencia, vo::zero) \
    P(int32_t, Cd_Banco, vo::zero) \
    P(int32_t, Cd_Fornecedor, vo::zero) \
    P(int32_t, Cd_SaidaCheque, vo::zero) \
    P(QDateTime, Dt_Abertura, vo::zero) \
    P(int32_t, No_LoteSaidaCheque, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero)

class VOLoteSaidaCheque : public ObjetoValor {
    VO_PROPRIEDADES(VOLOTESAIDACHEQUE_PROPRIEDADES)
public:
    VOLoteSaidaCheque() { Default(); }
};
