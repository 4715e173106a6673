#pragma once

#include "ObjetoValor.h"

// Links a payment to the expense it pays (table PagamentoDeDespesa).
#define VOPAGAMENTODEDESPESA_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_Pagamento, vo::zero) \
    P(int32_t, No_Despesa, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero)

class VOPagamentoDeDespesa : public ObjetoValor {
    VO_PROPRIEDADES(VOPAGAMENTODEDESPESA_PROPRIEDADES)
public:
    VOPagamentoDeDespesa() { Default(); }
};
