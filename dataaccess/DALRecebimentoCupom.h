#pragma once

#include "DAL.h"
#include "VORecebimentoCupom.h"

// The links between receipts and the fiscal coupons they pay. A link is read
// by its whole key, or else by the receipt alone; it is written and deleted
// by its whole key only.
class DALRecebimentoCupom : public DAL<VORecebimentoCupom> {
public:
    DALRecebimentoCupom();
};
