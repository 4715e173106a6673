#pragma once

#include "BO.h"
#include "DALSerieNF.h"
#include "VOSerieNF.h"

// A user company's invoice series. Every record passes Validar: a missing
// key is the data access's refusal.
class BOSerieNF : public BO<VOSerieNF, DALSerieNF> {
public:
    BOSerieNF();
};
