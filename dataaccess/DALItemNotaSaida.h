#pragma once

#include "DALItemVendido.h"
#include "VOItemNotaSaida.h"

// The items of the outgoing invoices, keyed by the invoice's key and the
// item number the caller gives. The dispensing, pipe system, ISS mark, date
// and stock flag of the record have no column. The members run on the
// connection the caller holds open.
class DALItemNotaSaida : public DALItemVendido<VOItemNotaSaida> {
public:
    DALItemNotaSaida();

    // Reads the row of the key, then the item's product over it.
    VOItemNotaSaida& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false) override;

protected:
    QString origemDaInclusao() const override;
};
