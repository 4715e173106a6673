#pragma once

#include "BO.h"
#include "DALContaAReceber.h"
#include "VOContaAReceber.h"

// One receivable of the user company; read by a billed coupon to check that
// it bills the coupon's customer.
class BOContaAReceber : public BO<VOContaAReceber, DALContaAReceber> {
public:
    BOContaAReceber();
};
