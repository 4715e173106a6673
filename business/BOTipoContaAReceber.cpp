#include "BOTipoContaAReceber.h"

#include "FalhasDeValidacao.h"

void BOTipoContaAReceber::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum) const
{
    falhas.se(ObVO().Cd_TipoContaAReceber == 0, QStringLiteral(") É obrigatório informar o tipo de conta a receber"));
}
