#pragma once

#include "DAL.h"
#include "VOContaAPagarDeDespesa.h"

// The bill an expense raised, found by the bill (whatever expense the record
// names, so an update moves the bill's link) or else by the expense.
class DALContaAPagarDeDespesa : public DAL<VOContaAPagarDeDespesa> {
public:
    DALContaAPagarDeDespesa();
};
