#pragma once

#include "DAL.h"
#include "VOPagamentoDeConta.h"

// Which bill a payment settles; a delete of a link that is not there fails
// as a read of it does.
class DALPagamentoDeConta : public DAL<VOPagamentoDeConta> {
public:
    DALPagamentoDeConta();
};
