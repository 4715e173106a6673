#pragma once

#include "BO.h"
#include "DALTipoDivergenciaCaixa.h"
#include "VOTipoDivergenciaCaixa.h"

// A kind of cash divergence, a credit or a debit of the cashier. The code is
// required on insert too, though the insert numbers it afresh.
class BOTipoDivergenciaCaixa : public BO<VOTipoDivergenciaCaixa, DALTipoDivergenciaCaixa> {
public:
    BOTipoDivergenciaCaixa() : BO("BOTipoDivergenciaCaixa") {}

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
};
