#pragma once

#include "BO.h"
#include "DALItemNotaSaida.h"
#include "VOItemNotaSaida.h"

#include <memory>

class BOProduto;

// One item of an outgoing invoice, numbered by the caller within the
// invoice's key.
class BOItemNotaSaida : public BO<VOItemNotaSaida, DALItemNotaSaida> {
public:
    BOItemNotaSaida();
    ~BOItemNotaSaida() override;

    // The item's product of the user company, read again only when the item
    // names another one; a code naming no product leaves it empty.
    BOProduto& ObBOProduto() const;
    void setObBOProduto(std::shared_ptr<BOProduto> produto);

protected:
    // An item written sells an active, named product, a quantity and a
    // price; fuel only where the item does not move stock.
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    std::shared_ptr<BOProduto> m_produto;
};
