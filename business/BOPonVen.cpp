#include "BOPonVen.h"

#include "FalhasDeValidacao.h"

BOPonVen::BOPonVen() : BO("BOPonVen") {}

// An insert goes without the code, which it generates; the name unless
// querying or deleting. The user company is not checked.
void BOPonVen::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const bool gravando = No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao;
    falhas.se(ObVO().Cd_PonVen == 0 && No_TipoEdicao != Tp_EdicaoInclusao,
              QStringLiteral(") É obrigatório informar o código do ponto de venda"));
    falhas.se(gravando && ObVO().Nm_PonVen.isEmpty(),
              QStringLiteral(") É obrigatório informar o nome do ponto de venda"));
}
