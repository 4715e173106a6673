#pragma once

#include "BO.h"
#include "DALItemNotaSaida.h"
#include "VOItemNotaSaida.h"

#include <memory>

class BOCardex;
class BOProduto;

// One item of an outgoing invoice, numbered by the caller within the
// invoice's key. An item that moves stock (Ic_BaixarEstoque) keeps its
// stock-ledger entry in step with it; every insert and update carries the
// product's earlier ICMS ST over to the item.
class BOItemNotaSaida : public BO<VOItemNotaSaida, DALItemNotaSaida> {
public:
    BOItemNotaSaida();
    ~BOItemNotaSaida() override;

    // Also hands the system object to the product and the ledger entry.
    void setObBOSistema(BOSistema* sistema) override;

    // The item's product of the user company, read again only when the item
    // names another one; a code naming no product leaves it empty.
    BOProduto& ObBOProduto() const;
    void setObBOProduto(std::shared_ptr<BOProduto> produto);
    // The item's ledger entry, read again only when the item holds another
    // key; a key naming no entry leaves it empty.
    BOCardex& ObBOCardex() const;
    void setObBOCardex(std::shared_ptr<BOCardex> cardex);

    // The entry is written before the row: inside the caller's transaction
    // the two stand or fall together.
    void Incluir() override;
    void Alterar(bool Ic_Salvando = false) override;
    // The row goes before its entry, which it refers to.
    void Excluir() override;

protected:
    // Fuel only where the item does not move stock; a named product, a
    // quantity and a price; an inactive product only for an item already
    // written.
    void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const override;

private:
    // Writes (1), rewrites (2) or removes (4) the item's entry as the item
    // now stands.
    bool BaixarEstoque(bool Ic_BloquearVendaQuandoEstoqueForNegativo, Tp_EdicaoEnum No_TipoEdicao);
    void CalcularIcmsStAnterior();
    bool bloquearEstoqueNegativo() const;

    std::shared_ptr<BOProduto> m_produto;
    std::shared_ptr<BOCardex> m_cardex;
};
