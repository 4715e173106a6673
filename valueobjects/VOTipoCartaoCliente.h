#pragma once

#include "ObjetoValor.h"

// A card type as configured for one customer, with how its sales are
// authorised (table TipoCartaoCliente).
#define VOTIPOCARTAOCLIENTE_PROPRIEDADES(P, A, K, R, C, L) \
    P(int32_t, No_ProcedimentoAutorizacao, vo::zero) \
    P(int32_t, No_Estabelecimento, vo::zero) \
    P(int32_t, Cd_Cliente, vo::zero) \
    P(int32_t, Cd_PessoaUsuaria, vo::zero) \
    P(int32_t, Cd_TipoCartao, vo::zero)

class VOTipoCartaoCliente : public ObjetoValor {
    VO_PROPRIEDADES(VOTIPOCARTAOCLIENTE_PROPRIEDADES)
public:
    VOTipoCartaoCliente() { Default(); }
};
