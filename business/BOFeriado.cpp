#include "BOFeriado.h"

#include "Data.h"
#include "FalhasDeValidacao.h"

BOFeriado::BOFeriado() : BO("BOFeriado") {}

// The date for every edit type (only 30/12/1899 at midnight is missing); the
// description unless querying or deleting.
void BOFeriado::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const bool gravando = No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao;
    falhas.se(Data::ehZero(ObVO().Dt_Feriado), QStringLiteral(") É obrigatório informar a data do feriado"));
    falhas.se(gravando && ObVO().Ds_Feriado.isEmpty(),
              QStringLiteral(") É obrigatório informar a  descrição do feriado"));
}
