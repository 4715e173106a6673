#pragma once

#include "DAL.h"
#include "VOECFRegistro60Analitico.h"

// A printer's type-60 analytic row: one tax situation of a movement day,
// under the master row of that day.
class DALECFRegistro60Analitico : public DAL<VOECFRegistro60Analitico> {
public:
    DALECFRegistro60Analitico();
};
