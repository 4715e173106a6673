#pragma once

#include "BO.h"
#include "DALECFRegistro60Mestre.h"
#include "VOECFRegistro60Mestre.h"

// The type-60 master record of a printer's day, saved over the day's row.
class BOECFRegistro60Mestre : public BO<VOECFRegistro60Mestre, DALECFRegistro60Mestre> {
public:
    BOECFRegistro60Mestre();
};
