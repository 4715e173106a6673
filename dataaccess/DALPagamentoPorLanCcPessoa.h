#pragma once

#include "DAL.h"
#include "VOPagamentoPorLanCcPessoa.h"

// The person-account entry a payment was made through: one link by its whole
// key (a delete reads it first, so a missing link fails), or every link of
// the payment.
class DALPagamentoPorLanCcPessoa : public DAL<VOPagamentoPorLanCcPessoa> {
public:
    DALPagamentoPorLanCcPessoa();
};
