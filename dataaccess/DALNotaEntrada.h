#pragma once

#include "DAL.h"
#include "VONotaEntrada.h"

namespace db {
class Recordset;
}

// The purchase invoices: found by company, type, number and supplier, or,
// when one of those is 0, by company and entry number; deleted only by the
// first. The entry number is drawn from the general sequencer before an
// insert and an update never changes it. The members run on the connection
// the caller holds open.
class DALNotaEntrada : public DAL<VONotaEntrada> {
public:
    DALNotaEntrada();

    // The invoice's items with their product's name and pump mark, by item
    // number. Detached, read-only.
    db::Recordset ItensRs();

protected:
    QString origemDaInclusao() const override;
};
