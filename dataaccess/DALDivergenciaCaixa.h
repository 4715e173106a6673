#pragma once

#include "DAL.h"
#include "VODivergenciaCaixa.h"

// A shift's amount of one kind of divergence: one row per shift and kind.
class DALDivergenciaCaixa : public DAL<VODivergenciaCaixa> {
public:
    DALDivergenciaCaixa();

protected:
    QString origemDaInclusao() const override;
};
