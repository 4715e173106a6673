#pragma once

#include "BO.h"
#include "DALRestricaoDeVenda.h"
#include "VORestricaoDeVenda.h"

#include <memory>

class BOCliente;
class BOProduto;

// Releases or blocks the sale of one product to one customer of the user
// company; the customer's product check reads it.
class BORestricaoDeVenda : public BO<VORestricaoDeVenda, DALRestricaoDeVenda> {
public:
    BORestricaoDeVenda();
    ~BORestricaoDeVenda() override;

    // Also hands the system object to the product and the customer.
    void setObBOSistema(BOSistema* sistema) override;

    // The product and the customer of the record's codes in the user company,
    // read only when the objects hold others; a code of 0 or one that names
    // no row leaves the object empty and raises nothing.
    BOProduto& ObBOProduto() const;
    void setObBOProduto(std::shared_ptr<BOProduto> produto);
    BOCliente& ObBOCliente() const;
    void setObBOCliente(std::shared_ptr<BOCliente> cliente);

protected:
    // The three keys, the customer and the product existing, for every edit.
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    std::shared_ptr<BOProduto> m_produto;
    std::shared_ptr<BOCliente> m_cliente;
};
