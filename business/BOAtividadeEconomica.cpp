/*
 * Supplies the validation rules of an economic activity, while BO does the reading and storing.
 */
#include "BOAtividadeEconomica.h"

#include "FalhasDeValidacao.h"

BOAtividadeEconomica::BOAtividadeEconomica() : BO("BOAtividadeEconomica") {}

// The code for every edit type; the name unless querying or deleting.
void BOAtividadeEconomica::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const bool gravando = No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao;
    // The code is a text, so "0" counts as informed; only an empty one fails.
    falhas.se(ObVO().Cd_AtividadeEconomica.isEmpty(),
              QStringLiteral(") É obrigatório informar código da atividade econômica"));
    falhas.se(gravando && ObVO().Nm_AtividadeEconomica.isEmpty(),
              QStringLiteral(") É obrigatório informar o nome da atividade econômica"));
}
