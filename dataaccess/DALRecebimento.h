#pragma once

#include "DAL.h"
#include "VORecebimento.h"

// The receipts of a user company; the receipt number is generated.
class DALRecebimento : public DAL<VORecebimento> {
public:
    DALRecebimento();
};
