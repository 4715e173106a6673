#pragma once

#include "DAL.h"
#include "VOCondEspecialPreco.h"

// A customer's special price of one product of the user company; the caller
// gives the whole key. The stored special price (Vl_Preco) is neither read
// nor written here.
class DALCondEspecialPreco : public DAL<VOCondEspecialPreco> {
public:
    DALCondEspecialPreco();

protected:
    QString origemDaInclusao() const override;
};
