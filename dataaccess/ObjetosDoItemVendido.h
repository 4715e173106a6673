#pragma once

#include <memory>

class DALBomba;
class DALProduto;
class VOSistema;

// The pump and product data-access objects that a sold item's class holds
// for its callers; none of the item's own members uses them. Each is
// created with the item's object, with a record of its own.
class ObjetosDoItemVendido {
public:
    ObjetosDoItemVendido();
    ~ObjetosDoItemVendido();
    ObjetosDoItemVendido(const ObjetosDoItemVendido&) = delete;
    ObjetosDoItemVendido& operator=(const ObjetosDoItemVendido&) = delete;

    // A replacement is stored as given and handed nothing.
    DALBomba& Ob_DALBomba() const;
    void setOb_DALBomba(std::shared_ptr<DALBomba> bomba);
    DALProduto& Ob_DALProduto() const;
    void setOb_DALProduto(std::shared_ptr<DALProduto> produto);

protected:
    // The item's system record, handed on to both.
    void entregarSistema(VOSistema* sistema);

private:
    std::shared_ptr<DALBomba> m_bomba;
    std::shared_ptr<DALProduto> m_produto;
};
