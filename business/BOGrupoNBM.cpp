#include "BOGrupoNBM.h"

#include "FalhasDeValidacao.h"

BOGrupoNBM::BOGrupoNBM() : BO("BOGrupoNBM") {}

void BOGrupoNBM::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum) const
{
    falhas.se(ObVO().Cd_GrupoNBM == 0, QStringLiteral(") É obrigatório informar o grupo NBM"));
}
