#pragma once

#include "ObjetoValor.h"

// One cell of the commission grid (table GradeComissao): the rate for sales
// of a product group to a customer group by an employee of a job function.
#define VOGRADECOMISSAO_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(Currency, Tx_Comissao, vo::zero) \
    P(int32_t, Cd_Funcao, vo::zero) \
    P(int32_t, Cd_GrupoProduto, vo::zero) \
    P(int32_t, Cd_GrupoCliente, vo::zero)

class VOGradeComissao : public ObjetoValor {
    VO_PROPRIEDADES(VOGRADECOMISSAO_PROPRIEDADES)
public:
    VOGradeComissao() { Default(); }
};
