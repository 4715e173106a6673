#pragma once

#include "BO.h"
#include "DALItemDespesa.h"
#include "VOItemDespesa.h"

#include <memory>

class BOContaContabil;

// One item of an expense: an amount booked to an account of the chart of
// accounts. The caller supplies the whole key (the expense's sequence code
// and the item's number); a duplicate is sent again as it is.
class BOItemDespesa : public BO<VOItemDespesa, DALItemDespesa> {
public:
    BOItemDespesa();
    ~BOItemDespesa() override;

    // The account of the item's Cd_ContaContabil in the chart of the system's
    // user company, read only when the held account is another one; an
    // account that does not exist leaves it empty (no name) and raises nothing.
    BOContaContabil& ObBOContaContabil() const;
    // The item uses the given account object from now on; nothing is read.
    void setObBOContaContabil(std::shared_ptr<BOContaContabil> conta);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void AtualizarContaContabil() const;

    std::shared_ptr<BOContaContabil> m_conta;
};
