#include "BOItemNotaSaida.h"

#include "BOProduto.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"

BOItemNotaSaida::BOItemNotaSaida() : BO("BOItemNotaSaida"), m_produto(std::make_shared<BOProduto>()) {}

BOItemNotaSaida::~BOItemNotaSaida() = default;

BOProduto& BOItemNotaSaida::ObBOProduto() const
{
    const int32_t codigo = ObVO().Cd_Produto();
    atualizarNaEmpresa(
        ObBOSistema(), classe(), "AtualizarProduto", *m_produto,
        [&](const VOProduto& p) { return p.Cd_Produto != codigo; },
        [&](VOProduto& p) { p.Cd_Produto = codigo; }, [](BOProduto& p) { p.Consultar(true, true); });
    return *m_produto;
}

void BOItemNotaSaida::setObBOProduto(std::shared_ptr<BOProduto> produto)
{
    m_produto = std::move(produto);
}

void BOItemNotaSaida::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    if (No_TipoEdicao != Tp_EdicaoInclusao && No_TipoEdicao != Tp_EdicaoAlteracao)
        return;
    const VOItemNotaSaida& item = ObVO();
    const VOProduto& produto = ObBOProduto().ObVO();
    falhas.se(item.Cd_Produto() == 0 || produto.Nm_Produto.isEmpty(), QStringLiteral(") Produto inválido"));
    falhas.se(item.Qt_Unidade == 0, QStringLiteral(") Quantidade inválida"));
    falhas.se(item.Vl_UnitVenda == Currency(), QStringLiteral(") Preço unitário de venda inválido"));
    falhas.se(!produto.Nm_Produto.isEmpty() && !produto.Ic_Ativo,
              QStringLiteral(") Venda não permitida, produto inativo"));
    falhas.se(item.Ic_BaixarEstoque && produto.Fl_VendBomba,
              QStringLiteral(") Não é permitido venda de combustível através de nota fiscal"));
}
