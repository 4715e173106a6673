#include "BODivergenciaCaixa.h"

#include "FalhasDeValidacao.h"

void BODivergenciaCaixa::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum) const
{
    falhas.se(ObVO().Cd_Caixa == 0, QStringLiteral(") É obrigatório informar o caixa"));
    falhas.se(ObVO().Cd_TipoDivergenciaCaixa == 0, QStringLiteral(") É obrigatório informar o tipo da divergencia"));
}
