#pragma once

#include "ObjetoValor.h"

// Links a payment to the bank-account entry it was made through (table
// PagamentoPorLanCcBancaria); the account fields have no column.
#define VOPAGAMENTOPORLANCCBANCARIA_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, No_LanCcBancaria, vo::zero) \
    P(int32_t, Cd_Conta, vo::zero) \
    P(int16_t, Cd_Agencia, vo::zero) \
    P(int16_t, Cd_Banco, vo::zero) \
    P(int32_t, Cd_Pagamento, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero)

class VOPagamentoPorLanCcBancaria : public ObjetoValor {
    VO_PROPRIEDADES(VOPAGAMENTOPORLANCCBANCARIA_PROPRIEDADES)
public:
    VOPagamentoPorLanCcBancaria() { Default(); }
};
