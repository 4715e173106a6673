#include "BORestricaoDeVenda.h"

#include "BOCliente.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"

BORestricaoDeVenda::BORestricaoDeVenda()
    : BO("BORestricaoDeVenda"), m_produto(std::make_shared<BOProduto>()), m_cliente(std::make_shared<BOCliente>())
{
}

BORestricaoDeVenda::~BORestricaoDeVenda() = default;

void BORestricaoDeVenda::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_produto->setObBOSistema(sistema);
    m_cliente->setObBOSistema(sistema);
}

BOProduto& BORestricaoDeVenda::ObBOProduto() const
{
    const int32_t codigo = ObVO().Cd_Produto();
    atualizarNaEmpresa(
        ObBOSistema(), classe(), "AtualizarProduto", *m_produto,
        [&](const VOProduto& p) { return p.Cd_Produto != codigo; }, [&](VOProduto& p) { p.Cd_Produto = codigo; },
        [](BOProduto& p) { p.Consultar(true, true); });
    return *m_produto;
}

void BORestricaoDeVenda::setObBOProduto(std::shared_ptr<BOProduto> produto)
{
    m_produto = std::move(produto);
}

BOCliente& BORestricaoDeVenda::ObBOCliente() const
{
    const int32_t codigo = ObVO().Cd_Cliente();
    atualizarNaEmpresa(
        ObBOSistema(), classe(), "AtualizarCliente", *m_cliente,
        [&](const VOCliente& c) { return c.Cd_Cliente() != codigo; }, [&](VOCliente& c) { c.setCd_Cliente(codigo); },
        [](BOCliente& c) { c.Consultar(false, true); });
    return *m_cliente;
}

void BORestricaoDeVenda::setObBOCliente(std::shared_ptr<BOCliente> cliente)
{
    m_cliente = std::move(cliente);
}

void BORestricaoDeVenda::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum) const
{
    const VORestricaoDeVenda& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    if (vo.Cd_Cliente() == 0)
        falhas.se(true, QStringLiteral(") É obrigatório informar o código do cliente"));
    else
        falhas.se(ObBOCliente().ObVO().Nm_Pessoa.isEmpty(), QStringLiteral(") Cliente inválido"));
    if (vo.Cd_Produto() == 0)
        falhas.se(true, QStringLiteral(") É obrigatório informar o código do produto"));
    else
        falhas.se(ObBOProduto().ObVO().Nm_Produto.isEmpty(), QStringLiteral(") Produto inválido"));
}
