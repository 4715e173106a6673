#include "BOTipoCartaoCliente.h"

#include "BOCliente.h"
#include "FalhasDeValidacao.h"
#include "ObjetoRelacionado.h"
#include "RegrasDoTipoCartao.h"

BOTipoCartaoCliente::BOTipoCartaoCliente() : BO("BOTipoCartaoCliente"), m_cliente(std::make_shared<BOCliente>()) {}

BOTipoCartaoCliente::~BOTipoCartaoCliente() = default;

void BOTipoCartaoCliente::setObBOSistema(BOSistema* sistema)
{
    m_cliente->setObBOSistema(sistema);
    BO::setObBOSistema(sistema);
}

BOCliente& BOTipoCartaoCliente::ObBOCliente() const
{
    AtualizarCliente();
    return *m_cliente;
}

void BOTipoCartaoCliente::setObBOCliente(std::shared_ptr<BOCliente> cliente)
{
    m_cliente = std::move(cliente);
}

void BOTipoCartaoCliente::AtualizarCliente() const
{
    atualizarClienteNaEmpresa(ObBOSistema(), classe(), *m_cliente, ObVO().Cd_Cliente);
}

// A query or a delete needs the card type alone.
void BOTipoCartaoCliente::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    if (!regrasDoCodigoDoTipoCartao(falhas, ObVO().Cd_TipoCartao, No_TipoEdicao))
        return;
    falhas.se(ObVO().No_Estabelecimento == 0, QStringLiteral(") É obrigatório informar o número do estabelecimento"));
    falhas.se(ObVO().No_ProcedimentoAutorizacao == 0,
              QStringLiteral(") É obrigatório informar o código do procedimento da autorização"));
}
