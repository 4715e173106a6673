#pragma once

#include "Enumeracoes.h"
#include "ObjetoValor.h"

// A kind of agreement card (table TipoCartao).
#define VOTIPOCARTAO_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, Cd_TipoCartao, vo::zero) \
    P(int32_t, Cd_Cartao, vo::zero) \
    P(QString, Nm_TipoCartao, vo::zero) \
    K(NoPessoaImpressaNoCupomEnum, No_PessoaImpressaNoCupom) \
    P(int32_t, Qt_PendenciasPermitidas, vo::zero)

class VOTipoCartao : public ObjetoValor {
    VO_PROPRIEDADES(VOTIPOCARTAO_PROPRIEDADES)
public:
    VOTipoCartao() { Default(); }
};
