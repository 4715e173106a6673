#pragma once

#include "ObjetoValor.h"

// A fiscal coupon sold on an agreement card: the card, its type and the
// approval of the sale. Both dates keep the day only.
#define VOVENDACARTAOPORCUPOMFISCAL_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(int32_t, No_CupomFiscal, vo::zero) \
    P(uint8_t, No_Impressora, vo::zero) \
    A(QDateTime, Dt_Emissao, vo::zero) \
    P(int32_t, Cd_Cartao, vo::zero) \
    P(bool, Ic_Aprovado, vo::zero) \
    A(QDateTime, Dt_Aprovacao, vo::zero) \
    P(int32_t, Cd_TipoCartao, vo::zero)

class VOVendaCartaoPorCupomFiscal : public ObjetoValor {
    VO_PROPRIEDADES(VOVENDACARTAOPORCUPOMFISCAL_PROPRIEDADES)
public:
    VOVendaCartaoPorCupomFiscal() { Default(); }
};
