#include "BOTpRecebimento.h"

#include "FalhasDeValidacao.h"

BOTpRecebimento::BOTpRecebimento() : BO("BOTpRecebimento") {}

// The code for every edit type; the name unless querying or deleting.
void BOTpRecebimento::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const bool gravando = No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao;
    falhas.se(ObVO().Cd_TipoRecebimento == 0,
              QStringLiteral(") É obrigatório informar o código do tipo de recebimento"));
    falhas.se(gravando && ObVO().Nm_TipoRecebimento.isEmpty(),
              QStringLiteral(") É obrigatório informar o nome do tipo de recebimento"));
}
