#pragma once

#include "ObjetoValor.h"

// Links a payment to the payable it pays (table PagamentoDeConta);
// Cd_Fornecedor has no column.
#define VOPAGAMENTODECONTA_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_Pagamento, vo::zero) \
    P(int32_t, Cd_Fornecedor, vo::zero) \
    P(int32_t, No_ContasAPagar, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero)

class VOPagamentoDeConta : public ObjetoValor {
    VO_PROPRIEDADES(VOPAGAMENTODECONTA_PROPRIEDADES)
public:
    VOPagamentoDeConta() { Default(); }
};
