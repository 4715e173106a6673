#pragma once

#include "DALSalvavel.h"
#include "VOLayOutCamposNotaFiscalSaida.h"

// Where each named field of a company's outgoing invoice is printed, keyed
// by the company and the field's name. An update asks only for the name, so
// a record without a company is looked for under company 0 and not found.
class DALLayOutCamposNotaFiscalSaida : public DALSalvavel<VOLayOutCamposNotaFiscalSaida> {
public:
    DALLayOutCamposNotaFiscalSaida();
};
