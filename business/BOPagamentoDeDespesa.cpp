#include "BOPagamentoDeDespesa.h"

#include "FalhasDeValidacao.h"

void BOPagamentoDeDespesa::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    const VOPagamentoDeDespesa& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(vo.No_Despesa == 0, QStringLiteral(") É obrigatório informar o número da Despesa"));
    falhas.se(vo.Cd_Pagamento == 0, QStringLiteral(") É obrigatorio informar o código de Pagamento"));
}
