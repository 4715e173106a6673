#pragma once

#include "ObjetoValor.h"

// Links a payable to the purchase invoice that raised it (table
// ContaAPagarDeNotaEntrada).
#define VOCONTAAPAGARDENOTAENTRADA_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, No_Nota, vo::zero) \
    P(int16_t, Cd_TipoNF, vo::zero) \
    P(int32_t, Cd_Fornecedor, vo::zero) \
    P(int32_t, No_ContasAPagar, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero)

class VOContaAPagarDeNotaEntrada : public ObjetoValor {
    VO_PROPRIEDADES(VOCONTAAPAGARDENOTAENTRADA_PROPRIEDADES)
public:
    VOContaAPagarDeNotaEntrada() { Default(); }
};
