#pragma once

#include "BO.h"
#include "DALECFRegistro60Analitico.h"
#include "VOECFRegistro60Analitico.h"

// A type-60 analytic record of a printer's day, saved over its row.
class BOECFRegistro60Analitico : public BO<VOECFRegistro60Analitico, DALECFRegistro60Analitico> {
public:
    BOECFRegistro60Analitico();
};
