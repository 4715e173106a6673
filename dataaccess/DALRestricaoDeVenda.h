#pragma once

#include "DAL.h"
#include "VORestricaoDeVenda.h"

// Whether one product may be sold to one customer of the user company; the
// caller gives the whole key, none of it generated.
class DALRestricaoDeVenda : public DAL<VORestricaoDeVenda> {
public:
    DALRestricaoDeVenda();

protected:
    QString origemDaInclusao() const override;
};
