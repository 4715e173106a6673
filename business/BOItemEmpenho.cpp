/*
 * Validates a commitment item, computes its total and keeps its product object in step with the
 * item's product code. Reading the product goes through AtualizarProduto, which queries only when
 * the held one no longer matches.
 */
#include "BOItemEmpenho.h"

#include "BOProduto.h"
#include "Currency.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"

BOItemEmpenho::BOItemEmpenho() : BO("BOItemEmpenho"), m_produto(std::make_shared<BOProduto>()) {}

BOItemEmpenho::~BOItemEmpenho() = default;

void BOItemEmpenho::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_produto->setObBOSistema(sistema);
}

BOProduto& BOItemEmpenho::ObBOProduto()
{
    AtualizarProduto();
    return *m_produto;
}

void BOItemEmpenho::setObBOProduto(std::shared_ptr<BOProduto> produto)
{
    m_produto = std::move(produto);
}

Currency BOItemEmpenho::totalDoItem(const Currency& quantidade, const Currency& unitario)
{
    // The division by 1 leaves the product unchanged, so the only rounding is the final one to 2
    // places: 0.5 x 0.25 = 0.125 gives 0.12, and 1.5 x 0.25 = 0.375 gives 0.38.
    return quantidade.vezesSobre(unitario, 1, 2);
}

void BOItemEmpenho::AtualizarProduto()
{
    // A null handed to setObBOProduto is replaced here at the next read; setObBOSistema, in
    // contrast, needs a product in place.
    if (!m_produto)
        m_produto = std::make_shared<BOProduto>();
    atualizarNaEmpresa(
        ObBOSistema(), classe(), "AtualizarProduto", *m_produto,
        [&](const VOProduto& p) { return p.Cd_Produto != ObVO().Cd_Produto; },
        [&](VOProduto& p) { p.Cd_Produto = ObVO().Cd_Produto; }, [](BOProduto& p) { p.Consultar(true, true); });
}

void BOItemEmpenho::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const VOItemEmpenho& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar a pessoa usuária"));
    falhas.se(vo.Cd_Cliente == 0, QStringLiteral(") É obrigatório informar o cliente"));
    falhas.se(vo.Id_Empenho.isEmpty(), QStringLiteral(") Não foi informado o número do empenho"));
    falhas.se(vo.No_Item == 0, QStringLiteral(") Não foi informado o item do empenho"));
    // Query and delete stop at the four key fields; quantity and price matter only when the item
    // is written.
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    falhas.se(vo.Qt_Unidade == Currency(), QStringLiteral(") Não foi informado a quantidade de produto"));
    falhas.se(vo.Vl_Unitario == Currency(), QStringLiteral(") Valor unitário não informado"));
}
