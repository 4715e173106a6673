#pragma once

#include "DAL.h"
#include "VOTributosDespesa.h"

// The tax lines of an expense, one per CFOP, tax situation and rate. The
// rate is written into the key with every decimal, so a 12.25% line is found
// by every member, and a line of rate 0 as well.
class DALTributosDespesa : public DAL<VOTributosDespesa> {
public:
    DALTributosDespesa();
};
