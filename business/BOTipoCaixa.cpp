#include "BOTipoCaixa.h"

#include "FalhasDeValidacao.h"

// The code for every edit type, the name unless querying or deleting.
void BOTipoCaixa::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    falhas.se(ObVO().Cd_TipoCaixa == 0, QStringLiteral(") É obrigatório informar o tipo de caixa"));
    falhas.se(No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao && ObVO().Nm_TipoCaixa.isEmpty(),
              QStringLiteral(") É obrigatório informar o nome do caixa"));
}
