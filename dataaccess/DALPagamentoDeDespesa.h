#pragma once

#include "DAL.h"
#include "VOPagamentoDeDespesa.h"

// Which expense a payment pays: one link by the whole key, or every link of
// a payment or of an expense for a read or a delete.
class DALPagamentoDeDespesa : public DAL<VOPagamentoDeDespesa> {
public:
    DALPagamentoDeDespesa();
};
