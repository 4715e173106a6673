#pragma once

#include "ObjetoValor.h"

// One set of payment terms: up to five billing periods, in days of the week
// or of the month, or a fixed term in days (table ConPag).
#define VOCONPAG_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(uint8_t, Qt_Pagamento5, vo::zero) \
    P(uint8_t, Qt_Pagamento4, vo::zero) \
    P(uint8_t, Qt_Pagamento3, vo::zero) \
    P(uint8_t, Qt_Pagamento2, vo::zero) \
    P(uint8_t, Qt_Pagamento1, vo::zero) \
    P(uint8_t, Qt_Fechamento5, vo::zero) \
    P(uint8_t, Qt_Fechamento4, vo::zero) \
    P(uint8_t, Qt_Fechamento3, vo::zero) \
    P(uint8_t, Qt_Fechamento2, vo::zero) \
    P(uint8_t, Qt_Fechamento1, vo::zero) \
    P(uint8_t, Qt_De5, vo::zero) \
    P(uint8_t, Qt_De4, vo::zero) \
    P(uint8_t, Qt_De3, vo::zero) \
    P(uint8_t, Qt_De2, vo::zero) \
    P(uint8_t, Qt_De1, vo::zero) \
    P(uint8_t, Qt_A5, vo::zero) \
    P(uint8_t, Qt_A4, vo::zero) \
    P(uint8_t, Qt_A3, vo::zero) \
    P(uint8_t, Qt_A2, vo::zero) \
    P(uint8_t, Qt_A1, vo::zero) \
    P(int32_t, No_TipoFaturamento, vo::zero) \
    P(int32_t, Cd_ConPag, vo::zero) \
    A(int32_t, Qt_DiasPrazo, vo::zero)

class VOConPag : public ObjetoValor {
    VO_PROPRIEDADES(VOCONPAG_PROPRIEDADES)
public:
    VOConPag() { Default(); }
};
