#pragma once

#include "BO.h"
#include "DALContaAReceber.h"
#include "VOContaAReceber.h"

// One receivable of the user company; read by a billed coupon to check that
// it bills the coupon's customer, made by the billing of credit sales.
class BOContaAReceber : public BO<VOContaAReceber, DALContaAReceber> {
public:
    BOContaAReceber();

protected:
    // A receivable written needs its collection portfolio.
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;
    // A receivable written takes its payment situation from its balance, and
    // a settled one no credit block; a new one counts as insolvent the
    // company's days after its extended due date, never before today.
    void antesDoVeredito(Tp_EdicaoEnum No_TipoEdicao) override;
};
