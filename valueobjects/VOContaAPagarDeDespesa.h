#pragma once

#include "ObjetoValor.h"

// Links a payable to the expense that raised it (table
// ContaAPagarDeDespesa); Cd_Fornecedor has no column.
#define VOCONTAAPAGARDEDESPESA_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, No_Despesa, vo::zero) \
    P(int32_t, No_ContasAPagar, vo::zero) \
    P(int32_t, Cd_Fornecedor, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero)

class VOContaAPagarDeDespesa : public ObjetoValor {
    VO_PROPRIEDADES(VOCONTAAPAGARDEDESPESA_PROPRIEDADES)
public:
    VOContaAPagarDeDespesa() { Default(); }
};
