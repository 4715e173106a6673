#include "BOTipoSaidaCheque.h"

#include "FalhasDeValidacao.h"

// The code for every edit type, the name unless querying or deleting.
void BOTipoSaidaCheque::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    falhas.se(ObVO().Cd_SaidaCheque == 0, QStringLiteral(") É obrigatório informar o código do tipo de saida de cheque"));
    falhas.se(No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao
                  && ObVO().Nm_SaidaCheque.isEmpty(),
              QStringLiteral(") É obrigatório informar o nome do tipo de saida de cheque"));
}
