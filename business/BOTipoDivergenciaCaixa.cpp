#include "BOTipoDivergenciaCaixa.h"

#include "FalhasDeValidacao.h"

void BOTipoDivergenciaCaixa::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    falhas.se(ObVO().Cd_TipoDivergenciaCaixa == 0, QStringLiteral(") É obrigatório informar o tipo da divergencia"));
    if (No_TipoEdicao == Tp_EdicaoInclusao || No_TipoEdicao == Tp_EdicaoAlteracao)
        falhas.se(ObVO().Ds_DivergenciaCaixa.isEmpty(),
                  QStringLiteral(") É obrigatório informar a descrição do tipo da divergencia"));
}
