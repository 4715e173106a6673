#pragma once

#include "DAL.h"
#include "VOContaAReceber.h"

// The receivables of a user company; the receivable's code is generated.
class DALContaAReceber : public DAL<VOContaAReceber> {
public:
    DALContaAReceber();
};
