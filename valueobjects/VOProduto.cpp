#include "VOProduto.h"

#include "AtribuicaoComEvento.h"

VO_TABELA(VOProduto, VOPRODUTO_PROPRIEDADES)

void VOProduto::setCd_Natureza(int32_t valor)
{
    vo::guardarEAvisar(m_Cd_Natureza, valor, mudouNatureza);
}

void VOProduto::setCd_GrupoProduto(int32_t valor)
{
    vo::guardarEAvisar(m_Cd_GrupoProduto, valor, mudouGrupoProduto);
}

void VOProduto::setCd_ContaMargemContribuicao(int32_t valor)
{
    vo::guardarEAvisar(m_Cd_ContaMargemContribuicao, valor, mudouContaMargemContribuicao);
}
