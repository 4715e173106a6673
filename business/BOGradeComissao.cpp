#include "BOGradeComissao.h"

#include "FalhasDeValidacao.h"

void BOGradeComissao::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum) const
{
    falhas.se(ObVO().Cd_GrupoCliente == 0, QStringLiteral(") É obrigatório informar o grupo de cliente"));
    falhas.se(ObVO().Cd_GrupoProduto == 0, QStringLiteral(") É obrigatório informar o grupo do Produto"));
    falhas.se(ObVO().Cd_Funcao == 0, QStringLiteral(") É obrigatório informar a função"));
}
