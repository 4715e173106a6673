#include "ObjetosDoItemVendido.h"

#include "DALBomba.h"
#include "DALProduto.h"

ObjetosDoItemVendido::ObjetosDoItemVendido()
    : m_bomba(std::make_shared<DALBomba>()), m_produto(std::make_shared<DALProduto>())
{
}

ObjetosDoItemVendido::~ObjetosDoItemVendido() = default;

DALBomba& ObjetosDoItemVendido::Ob_DALBomba() const
{
    return *m_bomba;
}

void ObjetosDoItemVendido::setOb_DALBomba(std::shared_ptr<DALBomba> bomba)
{
    m_bomba = std::move(bomba);
}

DALProduto& ObjetosDoItemVendido::Ob_DALProduto() const
{
    return *m_produto;
}

void ObjetosDoItemVendido::setOb_DALProduto(std::shared_ptr<DALProduto> produto)
{
    m_produto = std::move(produto);
}

void ObjetosDoItemVendido::entregarSistema(VOSistema* sistema)
{
    m_bomba->setObVOSistema(sistema);
    m_produto->setObVOSistema(sistema);
}
