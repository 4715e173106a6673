#pragma once

#include "BO.h"
#include "DALDivergenciaCaixa.h"
#include "VODivergenciaCaixa.h"

// A shift's other credit or other debit of one divergence type: one row per
// shift and type. Both keys are needed in every edit type, a query included.
class BODivergenciaCaixa : public BO<VODivergenciaCaixa, DALDivergenciaCaixa> {
public:
    BODivergenciaCaixa() : BO("BODivergenciaCaixa") {}

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
