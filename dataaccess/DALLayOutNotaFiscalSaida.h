#pragma once

#include "DALSalvavel.h"
#include "VOLayOutNotaFiscalSaida.h"

// The outgoing-invoice print layout of one user company, keyed by the
// company; nothing is generated.
class DALLayOutNotaFiscalSaida : public DALSalvavel<VOLayOutNotaFiscalSaida> {
public:
    DALLayOutNotaFiscalSaida();
};
