#include "BOTituloEPatente.h"

#include "FalhasDeValidacao.h"

BOTituloEPatente::BOTituloEPatente() : BO("BOTituloEPatente") {}

void BOTituloEPatente::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    falhas.se(ObVO().Cd_TituloEPatente == 0, QStringLiteral(") É obrigatório informar o código do título ou patente"));
    falhas.se(No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao
                  && ObVO().Nm_TituloEPatente.isEmpty(),
              QStringLiteral(") É obrigatório informar o nome do título ou patente"));
}
