#include "BOTipoDespesa.h"

#include "FalhasDeValidacao.h"

// The code for every edit type; the name is not required.
void BOTipoDespesa::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum) const
{
    falhas.se(ObVO().Cd_Despesa == 0, QStringLiteral(") É obrigatório informar o código da despesa"));
}
