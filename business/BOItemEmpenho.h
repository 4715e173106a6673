#pragma once

#include "BO.h"
#include "DALItemEmpenho.h"
#include "VOItemEmpenho.h"

#include <memory>

class BOProduto;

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

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void AtualizarProduto();

    std::shared_ptr<BOProduto> m_produto;
};
