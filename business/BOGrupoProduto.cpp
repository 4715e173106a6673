#include "BOGrupoProduto.h"

#include "FalhasDeValidacao.h"

BOGrupoProduto::BOGrupoProduto() : BO("BOGrupoProduto") {}

// The code except on insert, which generates it; the name, blanks not
// counting, unless querying or deleting.
void BOGrupoProduto::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const bool gravando = No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao;
    falhas.se(ObVO().Cd_GrupoProduto == 0 && No_TipoEdicao != Tp_EdicaoInclusao,
              QStringLiteral(") É obrigatório informar o grupo de produto"));
    falhas.se(gravando && ObVO().Nm_GrupoProduto.trimmed().isEmpty(),
              QStringLiteral(") É obrigatório informar o nome do grupo de produto"));
}
