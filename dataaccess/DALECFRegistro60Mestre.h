#pragma once

#include "DAL.h"
#include "VOECFRegistro60Mestre.h"

// A printer's type-60 master row of one movement day, keyed by company,
// printer and day.
class DALECFRegistro60Mestre : public DAL<VOECFRegistro60Mestre> {
public:
    DALECFRegistro60Mestre();
};
