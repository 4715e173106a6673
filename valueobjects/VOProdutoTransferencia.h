#pragma once

#include "ObjetoValor.h"

// A packaging-transfer rule of one user company (table ProdutoTransferencia):
// how many units of the entry product one unit of the write-off product yields.
#define VOPRODUTOTRANSFERENCIA_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(Currency, Qt_FatorMultiplicacao, vo::zero) \
    P(int32_t, Cd_ProdutoEntrada, vo::zero) \
    P(int32_t, Cd_ProdutoBaixa, vo::zero) \
    P(bool, Ic_TransferenciaAutomatica, vo::zero)

class VOProdutoTransferencia : public ObjetoValor {
    VO_PROPRIEDADES(VOPRODUTOTRANSFERENCIA_PROPRIEDADES)
public:
    VOProdutoTransferencia() { Default(); }
};
