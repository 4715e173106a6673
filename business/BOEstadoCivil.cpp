#include "BOEstadoCivil.h"

#include "FalhasDeValidacao.h"

BOEstadoCivil::BOEstadoCivil() : BO("BOEstadoCivil") {}

// The code for every edit type; the name unless querying or deleting.
void BOEstadoCivil::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const bool gravando = No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao;
    falhas.se(ObVO().Cd_EstadoCivil == 0, QStringLiteral(") É obrigatório informar codigo do estado civil"));
    falhas.se(gravando && ObVO().Nm_EstadoCivil.isEmpty(),
              QStringLiteral(") É obrigatório informar o nome do estado civil"));
}
