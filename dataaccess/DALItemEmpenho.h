#pragma once

#include "DAL.h"
#include "VOItemEmpenho.h"

// The items of the commitments, keyed by company, customer, commitment and
// the item number the caller gives; nothing is generated.
class DALItemEmpenho : public DAL<VOItemEmpenho> {
public:
    DALItemEmpenho();

protected:
    QString origemDaInclusao() const override;
};
