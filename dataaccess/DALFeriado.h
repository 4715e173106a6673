#pragma once

#include "DAL.h"
#include "VOFeriado.h"

// The holidays, keyed by their date: any date but the empty one (30/12/1899
// at midnight) is a key, and the statements compare its day alone.
class DALFeriado : public DAL<VOFeriado> {
public:
    DALFeriado();
};
