#pragma once

#include "BO.h"
#include "DALLayoutCheque.h"
#include "VOLayoutCheque.h"

// Where a bank's cheque form takes each printed field. Nothing is refused
// here: a missing bank is refused by the data access, Existe included.
class BOLayoutCheque : public BO<VOLayoutCheque, DALLayoutCheque> {
public:
    BOLayoutCheque() : BO("BOLayoutCheque") {}
};
