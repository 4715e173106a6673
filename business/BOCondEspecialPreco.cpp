/*
 * Validates a customer's special price and works out the price it gives. The record holds codes,
 * and the product and customer objects are brought in line with them when accessed, through
 * atualizarNaEmpresa. The rules use those accessors to prove that both codes exist, so they may
 * read the database and need the system object set. PrecoDeVenda works from the record's kind and
 * change alone and does not run the rules.
 */
#include "BOCondEspecialPreco.h"

#include "BOCliente.h"
#include "BOEmpresaUsuaria.h"
#include "BOProduto.h"
#include "BOSistema.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"
#include "PrecoCondicaoEspecial.h"
#include "VOEmpresaUsuaria.h"

BOCondEspecialPreco::BOCondEspecialPreco()
    : BO("BOCondEspecialPreco"), m_produto(std::make_shared<BOProduto>()), m_cliente(std::make_shared<BOCliente>())
{
}

BOCondEspecialPreco::~BOCondEspecialPreco() = default;

void BOCondEspecialPreco::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_produto->setObBOSistema(sistema);
    m_cliente->setObBOSistema(sistema);
}

BOProduto& BOCondEspecialPreco::ObBOProduto() const
{
    AtualizarProduto();
    return *m_produto;
}

void BOCondEspecialPreco::setObBOProduto(std::shared_ptr<BOProduto> produto)
{
    // The replacement must not be null and must already carry its system object, for
    // setObBOSistema reaches just the objects held when it is called.
    m_produto = std::move(produto);
}

BOCliente& BOCondEspecialPreco::ObBOCliente() const
{
    AtualizarCliente();
    return *m_cliente;
}

void BOCondEspecialPreco::setObBOCliente(std::shared_ptr<BOCliente> cliente)
{
    m_cliente = std::move(cliente);
}

// Both refreshers compare with the system's user company, not the
// condition's own.
void BOCondEspecialPreco::AtualizarProduto() const
{
    // The code is taken once, so the comparison and the key written for the read are sure to use
    // the same value.
    const int32_t codigo = ObVO().Cd_Produto();
    atualizarNaEmpresa(
        ObBOSistema(), classe(), "AtualizarProduto", *m_produto,
        [&](const VOProduto& p) { return p.Cd_Produto != codigo; }, [&](VOProduto& p) { p.Cd_Produto = codigo; },
        [](BOProduto& p) { p.Consultar(true, true); });
}

void BOCondEspecialPreco::AtualizarCliente() const
{
    const int32_t codigo = ObVO().Cd_Cliente();
    atualizarNaEmpresa(
        ObBOSistema(), classe(), "AtualizarCliente", *m_cliente,
        [&](const VOCliente& c) { return c.Cd_Cliente() != codigo; }, [&](VOCliente& c) { c.setCd_Cliente(codigo); },
        [](BOCliente& c) { c.Consultar(false, true); });
}

// The keys with their customer and product for every edit type; the kind
// and a change not below 0 when writing (any kind but 0 passes).
void BOCondEspecialPreco::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const VOCondEspecialPreco& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o codigo da pessoa usuaria"));
    // A code of 0 is reported as missing without a lookup. Otherwise an empty name after the
    // refresh means that no row was found, since the accessor itself raises nothing for an unknown
    // code.
    if (vo.Cd_Cliente() == 0)
        falhas.se(true, QStringLiteral(") É obrigatório informar o código do cliente"));
    else
        falhas.se(ObBOCliente().ObVO().Nm_Pessoa.isEmpty(), QStringLiteral(") Cliente inválido"));
    if (vo.Cd_Produto() == 0)
        falhas.se(true, QStringLiteral(") É obrigatório informar o código do produto"));
    else
        falhas.se(ObBOProduto().ObVO().Nm_Produto.isEmpty(), QStringLiteral(") Produto inválido"));
    // A condition can thus be read or deleted with any kind and change, but its customer and
    // product must still exist.
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    falhas.se(vo.Tp_Condicao == 0, QStringLiteral(") É obrigatório informar o tipo da condição"));
    // The direction of a change comes from the kind, not from the sign, so the amount is kept at 0
    // or above.
    falhas.se(vo.Vl_Alteracao < Currency(),
              QStringLiteral(") Não é permitido valor negativo na alteração do preço"));
}

Currency BOCondEspecialPreco::PrecoDeVenda(const Currency& Vl_UnitTabela)
{
    return protegido("PrecoDeVenda", [&] {
        // An empty result means a kind the calculation does not know. It becomes zero, not the
        // table price: a table price of 10.00 then gives 0.00, so the caller must not take 0 for a
        // price that was agreed.
        return PrecoCondicaoEspecial::preco(ObVO().Tp_Condicao, Vl_UnitTabela, ObVO().Vl_Alteracao).value_or(Currency());
    });
}
