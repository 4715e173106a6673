/*
 * Hands the record's key and product, with this register's own messages, to the rules it shares
 * with the daily stock.
 */
#include "BOSisTubulacao.h"

#include "RegrasDeTubulacao.h"

// The key is required on insert too: nothing generates it.
void BOSisTubulacao::regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const
{
    // Filled by position, company, system, product: swapped texts would still compile.
    static const RegrasDeTubulacao textos{QStringLiteral(") É obrigatório informar o código da pessoa usuária"),
                                          QStringLiteral(") É obrigatório informar o sistema de tubulação"),
                                          QStringLiteral(") É obrigatório informar o produto")};
    const VOSisTubulacao& vo = ObVO();
    textos.aplicar(falhas, No_TipoEdicao, vo.Cd_PessoaUsuaria, vo.Cd_SisTubulacao, vo.Cd_Produto);
}
