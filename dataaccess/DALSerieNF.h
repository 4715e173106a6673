#pragma once

#include "DAL.h"
#include "VOSerieNF.h"

// The invoice series of each user company, keyed by company and series;
// nothing is generated.
class DALSerieNF : public DAL<VOSerieNF> {
public:
    DALSerieNF();
};
