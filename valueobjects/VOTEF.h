#pragma once

#include "TransacaoCartao.h"

// One transaction of the TEF card exchange.
class VOTEF : public ObjetoValor {
    VO_PROPRIEDADES(TRANSACAOCARTAO_PROPRIEDADES)
public:
    VOTEF() { Default(); }
};
