#pragma once

#include "BO.h"
#include "DALTipoContaAPagar.h"
#include "VOTipoContaAPagar.h"

// A payable type: the family's members with no rule of its own; the data
// access alone refuses a missing code.
class BOTipoContaAPagar : public BO<VOTipoContaAPagar, DALTipoContaAPagar> {
public:
    BOTipoContaAPagar();
};
