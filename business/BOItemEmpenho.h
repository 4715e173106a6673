#pragma once

#include "BO.h"
#include "DALItemEmpenho.h"
#include "VOItemEmpenho.h"

#include <memory>

class BOProduto;
class Currency;

// One product line of a customer's commitment.
class BOItemEmpenho : public BO<VOItemEmpenho, DALItemEmpenho> {
public:
    BOItemEmpenho();
    ~BOItemEmpenho() override;

    void setObBOSistema(BOSistema* sistema) override;
    // The held product object, read again only when the item's product or
    // the user company changed; reset when there is no such product.
    BOProduto& ObBOProduto();
    void setObBOProduto(std::shared_ptr<BOProduto> produto);
    // The item's total: the exact product of the quantity and the unit
    // price rounded once to cents, halves to the even cent, as the header's
    // total sums it.
    static Currency totalDoItem(const Currency& quantidade, const Currency& unitario);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void AtualizarProduto();

    std::shared_ptr<BOProduto> m_produto;
};
