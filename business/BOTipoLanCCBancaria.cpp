#include "BOTipoLanCCBancaria.h"

#include "FalhasDeValidacao.h"

// The code for every edit type, the name unless querying or deleting.
void BOTipoLanCCBancaria::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    falhas.se(ObVO().Cd_TipoLanCCBancaria == 0,
              QStringLiteral(") É obrigatório informar o tipo de lançamento de conta corrente bancária"));
    falhas.se(No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao
                  && ObVO().Nm_TipoLanCCBancaria.isEmpty(),
              QStringLiteral(") É obrigatório informar o nome do tipo de lançamento de conta corrente bancária"));
}
