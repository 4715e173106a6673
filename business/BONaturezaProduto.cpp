#include "BONaturezaProduto.h"

#include "FalhasDeValidacao.h"

BONaturezaProduto::BONaturezaProduto() : BO("BONaturezaProduto") {}

// The code except on insert, which generates it; the name, blanks not
// counting, unless querying or deleting.
void BONaturezaProduto::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const bool gravando = No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao;
    falhas.se(ObVO().Cd_Natureza == 0 && No_TipoEdicao != Tp_EdicaoInclusao,
              QStringLiteral(") É obrigatório informar o código da natureza"));
    falhas.se(gravando && ObVO().Nm_Natureza.trimmed().isEmpty(),
              QStringLiteral(") É obrigatório informar o nome da natureza"));
}
