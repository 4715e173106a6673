#pragma once

#include "ObjetoValor.h"

// A packaging transfer carried out (table ItemTransfEmbalagem), with the two
// stock-card movements that take the write-off quantity out and put the
// entry quantity in.
#define VOITEMTRANSFEMBALAGEM_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(int32_t, Cd_LancamentoCardexEntrada, vo::zero) \
    P(int32_t, Cd_LancamentoCardexBaixa, vo::zero) \
    P(double, Qt_UnidadeEntrada, vo::zero) \
    P(int32_t, Cd_ProdutoEntrada, vo::zero) \
    P(double, Qt_UnidadeBaixa, vo::zero) \
    P(int32_t, Cd_ProdutoBaixa, vo::zero) \
    P(QDateTime, Dt_Transferencia, vo::zero) \
    P(int32_t, No_Transferencia, vo::zero)

class VOItemTransfEmbalagem : public ObjetoValor {
    VO_PROPRIEDADES(VOITEMTRANSFEMBALAGEM_PROPRIEDADES)
public:
    VOItemTransfEmbalagem() { Default(); }
};
