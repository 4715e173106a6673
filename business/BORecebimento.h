#pragma once

#include "BO.h"
#include "DALRecebimento.h"
#include "VORecebimento.h"

// One payment received in a cashier's shift; the sale screen works on the
// coupon's receipt object, whose messages reach the screen through the coupon.
class BORecebimento : public BO<VORecebimento, DALRecebimento> {
public:
    BORecebimento();
};
