#include "BOTipoCartao.h"

#include "BOTipoCartaoCliente.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"
#include "RegrasDoTipoCartao.h"

BOTipoCartao::BOTipoCartao() : BO("BOTipoCartao") {}

BOTipoCartao::~BOTipoCartao() = default;

void BOTipoCartao::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    if (m_tipoCliente)
        m_tipoCliente->setObBOSistema(sistema);
}

BOTipoCartaoCliente& BOTipoCartao::ObBOTipoCartaoCliente() const
{
    AtualizarTipoCartaoCliente();
    return tipoCliente();
}

// Made at its first use: a card's type is read at every keystroke of the card
// number, and few of those reads go on to the customer card type.
BOTipoCartaoCliente& BOTipoCartao::tipoCliente() const
{
    if (!m_tipoCliente) {
        m_tipoCliente = std::make_shared<BOTipoCartaoCliente>();
        m_tipoCliente->setObBOSistema(ObBOSistema());
    }
    return *m_tipoCliente;
}

void BOTipoCartao::setObBOTipoCartaoCliente(std::shared_ptr<BOTipoCartaoCliente> tipo)
{
    m_tipoCliente = std::move(tipo);
}

void BOTipoCartao::AtualizarTipoCartaoCliente() const
{
    atualizarPorCodigo(ObBOSistema(), classe(), "AtualizarTipoCartaoCliente", tipoCliente(), "Cd_TipoCartao",
                       ObVO().Cd_TipoCartao);
}

// The record's card code is never tested: the second item repeats the type.
void BOTipoCartao::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    if (!regrasDoCodigoDoTipoCartao(falhas, ObVO().Cd_TipoCartao, No_TipoEdicao))
        return;
    falhas.se(ObVO().Nm_TipoCartao.isEmpty(), QStringLiteral(") É obrigatório informar o nome do tipo de cartão"));
}
