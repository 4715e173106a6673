#pragma once

#include "DAL.h"
#include "VOPagamentoPorLanCcBancaria.h"

// The bank-account entry a payment was made through. The account fields of
// the record have no column and take no part in the keys.
class DALPagamentoPorLanCcBancaria : public DAL<VOPagamentoPorLanCcBancaria> {
public:
    DALPagamentoPorLanCcBancaria();
};
