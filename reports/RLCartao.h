#pragma once

#include "RelatorioBase.h"

class BOCartao;

// One agreement card's credit coupons, by customer, receivable and due date.
class RLCartao : public RelatorioBase {
public:
    RLCartao();

    void RelatorioCuponsACredito(BOCartao& ObBOCartao);
};
