#pragma once

#include "DAL.h"
#include "VOLayoutCheque.h"

// Where each bank's cheque form takes the value, the amount in words, the
// payee and the date line.
class DALLayoutCheque : public DAL<VOLayoutCheque> {
public:
    DALLayoutCheque();

    // Whether the bank has a layout; 0x80040201 without a bank, the record
    // left as it was either way.
    bool Existe() override;
};
