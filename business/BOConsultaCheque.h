#pragma once

#include "BO.h"
#include "DALConsultaCheque.h"
#include "VOConsultaCheque.h"

// A cheque the station consulted before taking it, found by its bank data
// (bank, agency, account and number) or else by its CMC7 line, with the
// outcome of the consultation.
class BOConsultaCheque : public BO<VOConsultaCheque, DALConsultaCheque> {
public:
    BOConsultaCheque();
};
