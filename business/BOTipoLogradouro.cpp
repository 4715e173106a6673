#include "BOTipoLogradouro.h"

#include "FalhasDeValidacao.h"

BOTipoLogradouro::BOTipoLogradouro() : BO("BOTipoLogradouro") {}

// The code for every edit type; the name unless querying or deleting. The
// abbreviation is free.
void BOTipoLogradouro::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const bool gravando = No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao;
    falhas.se(ObVO().Cd_TipoLogradouro == 0,
              QStringLiteral(") É obrigatório informar o código do tipo de logradouro"));
    falhas.se(gravando && ObVO().Nm_TipoLogradouro.isEmpty(),
              QStringLiteral(") É obrigatório informar o nome do tipo de logradouro"));
}
