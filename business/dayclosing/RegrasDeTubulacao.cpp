/*
 * Counts zero as a missing field; the two key fields come first, so the early return skips only
 * the product check.
 */
#include "RegrasDeTubulacao.h"

#include "FalhasDeValidacao.h"

void RegrasDeTubulacao::aplicar(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao, int32_t Cd_PessoaUsuaria,
                                uint8_t Cd_SisTubulacao, int32_t Cd_Produto) const
{
    falhas.se(Cd_PessoaUsuaria == 0, empresa);
    falhas.se(Cd_SisTubulacao == 0, sistema);
    if (No_TipoEdicao == Tp_EdicaoConsulta || No_TipoEdicao == Tp_EdicaoExclusao)
        return;
    falhas.se(Cd_Produto == 0, produto);
}
