#pragma once

#include "BO.h"
#include "DALCaixa.h"
#include "VOCaixa.h"

// One cashier's shift; read by the sale to know whether the coupon's shift is
// still open.
class BOCaixa : public BO<VOCaixa, DALCaixa> {
public:
    BOCaixa();
};
