#include "BOGradeComissao.h"

#include "FalhasDeValidacao.h"
#include "Recordset.h"

void BOGradeComissao::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    falhas.se(No_TipoEdicao != Tp_EdicaoInclusao && ObVO().Cd_PessoaUsuaria == 0,
              QStringLiteral(") É obrigatório informar o código da Cliente usuária"));
    falhas.se(ObVO().Cd_GrupoCliente == 0, QStringLiteral(") É obrigatório informar o grupo de cliente"));
    falhas.se(ObVO().Cd_GrupoProduto == 0, QStringLiteral(") É obrigatório informar o grupo do Produto"));
    falhas.se(ObVO().Cd_Funcao == 0, QStringLiteral(") É obrigatório informar a função"));
}

bool BOGradeComissao::levaAInclusao(int32_t numero) const
{
    return numero == ErroNumero::Validacao || BO::levaAInclusao(numero);
}

db::Recordset BOGradeComissao::rsTodosRegistros()
{
    return protegido("rsTodosRegistros", [&] { return dal().rsTodosRegistros(); });
}
