#include "BOGrupoNBM.h"

#include "FalhasDeValidacao.h"

BOGrupoNBM::BOGrupoNBM() : BO("BOGrupoNBM") {}

void BOGrupoNBM::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    falhas.se(No_TipoEdicao != Tp_EdicaoInclusao && ObVO().Cd_GrupoNBM == 0,
              QStringLiteral(") É obrigatório informar o grupo NBM"));
    falhas.se(No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao
                  && ObVO().Nm_GrupoNBM.trimmed().isEmpty(),
              QStringLiteral(") É obrigatório informar o nome do grupo NBM"));
}
