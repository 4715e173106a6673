#pragma once

#include "DAL.h"
#include "VORecebimentoCupom.h"

// The links between receipts and the fiscal coupons they pay.
class DALRecebimentoCupom : public DAL<VORecebimentoCupom> {
public:
    DALRecebimentoCupom();
};
