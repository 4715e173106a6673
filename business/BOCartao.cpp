/*
 * Holds an agreement card's type and customer as related objects and checks the card before each
 * edit. Both accessors refresh their object against the card's codes before returning it, so a
 * change of code in the record takes effect at the next access. The pending sales come straight
 * from the data access.
 */
#include "BOCartao.h"

#include "BOCliente.h"
#include "BOTipoCartao.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"

BOCartao::BOCartao()
    : BO("BOCartao"), m_tipo(std::make_shared<BOTipoCartao>()), m_cliente(std::make_shared<BOCliente>())
{
}

BOCartao::~BOCartao() = default;

void BOCartao::setObBOSistema(BOSistema* sistema)
{
    m_cliente->setObBOSistema(sistema);
    BO::setObBOSistema(sistema);
    m_tipo->setObBOSistema(sistema);
}

BOTipoCartao& BOCartao::ObBOTipoCartao() const
{
    AtualizarTipoCartao();
    return *m_tipo;
}

void BOCartao::setObBOTipoCartao(std::shared_ptr<BOTipoCartao> tipo)
{
    m_tipo = std::move(tipo);
}

void BOCartao::AtualizarTipoCartao() const
{
    atualizarPorCodigo(ObBOSistema(), classe(), "AtualizarTipoCartao", *m_tipo, "Cd_TipoCartao",
                       ObVO().Cd_TipoCartao);
}

BOCliente& BOCartao::ObBOCliente() const
{
    AtualizarCliente();
    return *m_cliente;
}

void BOCartao::setObBOCliente(std::shared_ptr<BOCliente> cliente)
{
    m_cliente = std::move(cliente);
}

void BOCartao::AtualizarCliente() const
{
    atualizarClienteNaEmpresa(ObBOSistema(), classe(), *m_cliente, ObVO().Cd_Cliente);
}

db::Recordset& BOCartao::rsPendencias()
{
    // The return type must be written out: without it the lambda would yield a copy, which cannot
    // be returned as the reference the member promises.
    return protegido("rsPendencias", [&]() -> db::Recordset& { return dal().rsPendencias(); });
}

int32_t BOCartao::QuantidadeDePendencias()
{
    return protegido("QuantidadeDePendencias", [&] { return dal().QuantidadeDePendencias(); });
}

// An insert may go without the company and the card code; the holder's name
// is needed only to write.
void BOCartao::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const bool inclusao = No_TipoEdicao == Tp_EdicaoInclusao;
    const bool gravando = inclusao || No_TipoEdicao == Tp_EdicaoAlteracao;
    falhas.se(!inclusao && ObVO().Cd_PessoaUsuaria == 0,
              QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    // Asked for every edit type, a query and an insert included, unlike the company and the card
    // code, which an insert may leave at 0.
    falhas.se(ObVO().Cd_TipoCartao == 0, QStringLiteral(") É obrigatório informar o tipo do cartão"));
    falhas.se(!inclusao && ObVO().Cd_Cartao == 0, QStringLiteral(") É obrigatório informar o código do cartão"));
    falhas.se(gravando && ObVO().Nm_Pessoa.isEmpty(), QStringLiteral(") É obrigatório informar o nome da pessoa"));
}
