#pragma once

#include "ObjetoValor.h"

// Links a payment to the general cash-book entry it was made through (table
// PagamentoPorCaixa).
#define VOPAGAMENTOPORCAIXA_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_Pagamento, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(int32_t, No_LancamentoCaixaGeral, vo::zero) \
    P(QDateTime, Dt_Lancamento, vo::zero)

class VOPagamentoPorCaixa : public ObjetoValor {
    VO_PROPRIEDADES(VOPAGAMENTOPORCAIXA_PROPRIEDADES)
public:
    VOPagamentoPorCaixa() { Default(); }
};
