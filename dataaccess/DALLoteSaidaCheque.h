#pragma once

#include "DAL.h"
#include "VOLoteSaidaCheque.h"

// A company's outgoing cheque batches, numbered within the company by the
// caller.
class DALLoteSaidaCheque : public DAL<VOLoteSaidaCheque> {
public:
    DALLoteSaidaCheque();

protected:
    QString origemDaInclusao() const override;
};
