#include "BOTipoNF.h"

#include "FalhasDeValidacao.h"

BOTipoNF::BOTipoNF() : BO("BOTipoNF") {}

void BOTipoNF::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    falhas.se(ObVO().Cd_TipoNF == 0, QStringLiteral(") É obrigatório informar o tipo de nota fiscal"));
    // Blanks count as a description.
    falhas.se(No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao && ObVO().Ds_TipoNF.isEmpty(),
              QStringLiteral(") É obrigatório informar a descrição do tipo de nota fiscal"));
}
