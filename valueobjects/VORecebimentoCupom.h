#pragma once

#include "ObjetoValor.h"

// Links one receipt to the fiscal coupon it pays. The issue date is kept as
// given, time included.
#define VORECEBIMENTOCUPOM_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(int32_t, No_Recebimento, vo::zero) \
    P(QDateTime, Dt_Emissao, vo::zero) \
    P(int32_t, No_CupomFiscal, vo::zero) \
    P(uint8_t, No_Impressora, vo::zero)

class VORecebimentoCupom : public ObjetoValor {
    VO_PROPRIEDADES(VORECEBIMENTOCUPOM_PROPRIEDADES)
public:
    VORecebimentoCupom() { Default(); }
};
