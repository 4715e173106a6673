#include "BOGrupoCliente.h"

#include "FalhasDeValidacao.h"

BOGrupoCliente::BOGrupoCliente() : BO("BOGrupoCliente") {}

// A name of blanks alone is no name.
void BOGrupoCliente::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    falhas.se(No_TipoEdicao != Tp_EdicaoInclusao && ObVO().Cd_GrupoCliente == 0,
              QStringLiteral(") É obrigatório informar o grupo de Cliente"));
    falhas.se(No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao
                  && ObVO().Nm_GrupoCliente.trimmed().isEmpty(),
              QStringLiteral(") É obrigatório informar o nome do grupo de Cliente"));
}
