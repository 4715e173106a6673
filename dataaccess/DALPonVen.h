#pragma once

#include "DAL.h"
#include "VOPonVen.h"

// A user company's sale points, keyed by the company and the sale point's
// generated code.
class DALPonVen : public DAL<VOPonVen> {
public:
    DALPonVen();
};
