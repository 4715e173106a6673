#pragma once

#include "Enumeracoes.h"
#include "ObjetoValor.h"

// One kind of divergence and the side of the shift's account it counts on
// (table TipoDivergenciaCaixa).
#define VOTIPODIVERGENCIACAIXA_PROPRIEDADES(P, A, K, R, C, L) \
    P(TipoLancamentoEnum, No_NaturezaDivergencia, TipoLancamentoDebito) \
    P(QString, Ds_DivergenciaCaixa, vo::zero) \
    P(int32_t, Cd_TipoDivergenciaCaixa, vo::zero)

class VOTipoDivergenciaCaixa : public ObjetoValor {
    VO_PROPRIEDADES(VOTIPODIVERGENCIACAIXA_PROPRIEDADES)
public:
    VOTipoDivergenciaCaixa() { Default(); }
};
