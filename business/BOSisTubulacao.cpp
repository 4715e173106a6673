#include "BOSisTubulacao.h"

#include "FalhasDeValidacao.h"

// The key is required on insert too: nothing generates it.
void BOSisTubulacao::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    const VOSisTubulacao& vo = ObVO();
    falhas.se(vo.Cd_PessoaUsuaria == 0, QStringLiteral(") É obrigatório informar o código da pessoa usuária"));
    falhas.se(vo.Cd_SisTubulacao == 0, QStringLiteral(") É obrigatório informar o sistema de tubulação"));
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    falhas.se(vo.Cd_Produto == 0, QStringLiteral(") É obrigatório informar o produto"));
}
