#pragma once

#include "DAL.h"
#include "VOTipoDespesa.h"

// The kinds of expense, shared by every user company. Only the deletion
// tests the code: a read or an update of code 0 looks that code up.
class DALTipoDespesa : public DAL<VOTipoDespesa> {
public:
    DALTipoDespesa();
};
