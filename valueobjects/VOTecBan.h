#pragma once

#include "TransacaoCartao.h"

// One transaction of the TecBan card exchange.
class VOTecBan : public ObjetoValor {
    VO_PROPRIEDADES(TRANSACAOCARTAO_PROPRIEDADES)
public:
    VOTecBan() { Default(); }
};
