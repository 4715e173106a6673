#pragma once

#include "DAL.h"
#include "VOGrupoProduto.h"

// The product groups, one list for every company; the code is generated.
class DALGrupoProduto : public DAL<VOGrupoProduto> {
public:
    DALGrupoProduto();

protected:
    QString origemDaInclusao() const override;
};
