#include "BOTipoCartaoCliente.h"

#include "FalhasDeValidacao.h"
#include "RegrasDoTipoCartao.h"

BOTipoCartaoCliente::BOTipoCartaoCliente() : BO("BOTipoCartaoCliente") {}

// A query or a delete needs the card type alone.
void BOTipoCartaoCliente::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    if (!regrasDoCodigoDoTipoCartao(falhas, ObVO().Cd_TipoCartao, No_TipoEdicao))
        return;
    falhas.se(ObVO().No_Estabelecimento == 0, QStringLiteral(") É obrigatório informar o número do estabelecimento"));
    falhas.se(ObVO().No_ProcedimentoAutorizacao == 0,
              QStringLiteral(") É obrigatório informar o código do procedimento da autorização"));
}
