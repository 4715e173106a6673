#pragma once

#include "DAL.h"
#include "VOCaixa.h"

// The cashier shifts of a user company; the shift code is generated.
class DALCaixa : public DAL<VOCaixa> {
public:
    DALCaixa();
};
