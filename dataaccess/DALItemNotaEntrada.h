#pragma once

#include "DAL.h"
#include "VOItemNotaEntrada.h"

// The items of the purchase invoices, keyed by company, entry number and
// the item number the caller gives. The invoice's number and delivery date
// travel in the record but have no column. The members run on the
// connection the caller holds open.
class DALItemNotaEntrada : public DAL<VOItemNotaEntrada> {
public:
    DALItemNotaEntrada();

protected:
    QString origemDaInclusao() const override;
};
