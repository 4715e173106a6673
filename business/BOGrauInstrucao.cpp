#include "BOGrauInstrucao.h"

#include "FalhasDeValidacao.h"

BOGrauInstrucao::BOGrauInstrucao() : BO("BOGrauInstrucao") {}

// Code and name for every edit type: a query or a delete needs the name too.
void BOGrauInstrucao::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum) const
{
    falhas.se(ObVO().Cd_GrauInstrucao == 0, QStringLiteral(") É obrigatório informar o código do grau de instrução"));
    falhas.se(ObVO().Nm_GrauInstrucao.isEmpty(),
              QStringLiteral(") É obrigatório informar o nome do grau de instrução"));
}
