#pragma once

#include "ObjetoValor.h"

// Links a payment to the person's current-account entry it was made through
// (table PagamentoPorLanCcPessoa).
#define VOPAGAMENTOPORLANCCPESSOA_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_Pagamento, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(int32_t, No_LancamentoCcPessoa, vo::zero) \
    P(QDateTime, Dt_Lancamento, vo::zero) \
    P(int32_t, Cd_Pessoa, vo::zero)

class VOPagamentoPorLanCcPessoa : public ObjetoValor {
    VO_PROPRIEDADES(VOPAGAMENTOPORLANCCPESSOA_PROPRIEDADES)
public:
    VOPagamentoPorLanCcPessoa() { Default(); }
};
