#include "BOFuncao.h"

#include "FalhasDeValidacao.h"

BOFuncao::BOFuncao() : BO("BOFuncao") {}

// The code for every edit type; name, salary and rate unless querying or
// deleting. Zero is missing, a negative amount is not.
void BOFuncao::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const bool gravando = No_TipoEdicao != Tp_EdicaoConsulta && No_TipoEdicao != Tp_EdicaoExclusao;
    falhas.se(ObVO().Cd_Funcao == 0, QStringLiteral(") É obrigatório informar codigo da função"));
    falhas.se(gravando && ObVO().Nm_Funcao.isEmpty(), QStringLiteral(") É obrigatório informar o nome da função"));
    falhas.se(gravando && ObVO().Vl_Salario == Currency(),
              QStringLiteral(") É obrigatório informar o valor do salário"));
    falhas.se(gravando && ObVO().Tx_AdicionalPericulosidade == Currency(),
              QStringLiteral(") É obrigatório informar o adicional de periculosidade"));
}
