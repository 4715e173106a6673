#include "BOLogLiberacaoBico.h"

#include "Data.h"
#include "FalhasDeValidacao.h"

// The release number is not checked: the insert draws it.
void BOLogLiberacaoBico::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const VOLogLiberacaoBico& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar código da Empresa usuária"));
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    falhas.se(Data::ehZero(vo.Dt_Liberacao), QStringLiteral(") É obrigatório informar a data de liberação"));
    falhas.se(vo.Cd_Caixa == 0, QStringLiteral(") É obrigatório informar o código do caixa"));
    falhas.se(vo.No_TipoPagamento > PagamentoCartao, QStringLiteral(") O tipo de pagamento informado é invalido"));
}
