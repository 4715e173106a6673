#pragma once

#include "DAL.h"
#include "VOChequeEmLote.h"

// The received cheques placed in a company's outgoing cheque batches, one
// row per batch and receipt.
class DALChequeEmLote : public DAL<VOChequeEmLote> {
public:
    DALChequeEmLote();
};
