#pragma once

#include "BO.h"
#include "DALCondEspecialPreco.h"
#include "VOCondEspecialPreco.h"

#include <memory>

class BOCliente;
class BOProduto;

// A customer's special price of one product of the user company: a
// discount or an addition, in percent or as an amount, or a fixed price,
// turning the product's table price into the price the customer pays.
class BOCondEspecialPreco : public BO<VOCondEspecialPreco, DALCondEspecialPreco> {
public:
    BOCondEspecialPreco();
    ~BOCondEspecialPreco() override;

    // Also hands the system object to the product and the customer.
    void setObBOSistema(BOSistema* sistema) override;

    // The product and the customer of the record's codes in the user company,
    // read only when the objects hold others; a code of 0 or one that names
    // no row leaves the object empty and raises nothing.
    BOProduto& ObBOProduto() const;
    void setObBOProduto(std::shared_ptr<BOProduto> produto);
    BOCliente& ObBOCliente() const;
    void setObBOCliente(std::shared_ptr<BOCliente> cliente);

    // The price under the record's condition from the table price, rounded to
    // money half to even; 0 for a condition of no known kind. Not bounded: a
    // discount past the table price gives a negative price.
    Currency PrecoDeVenda(const Currency& Vl_UnitTabela);

protected:
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    void AtualizarProduto() const;
    void AtualizarCliente() const;

    std::shared_ptr<BOProduto> m_produto;
    std::shared_ptr<BOCliente> m_cliente;
};
