#pragma once

#include "DAL.h"
#include "VOItemTransfEmbalagem.h"

// A packaging transfer of the user company, numbered by the general
// sequencer; its date lives in its two ledger rows, so Dt_Transferencia is
// neither stored nor read.
class DALItemTransfEmbalagem : public DAL<VOItemTransfEmbalagem> {
public:
    DALItemTransfEmbalagem();

protected:
    QString origemDaInclusao() const override;
};
