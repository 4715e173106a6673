#include "VOItemCupomFiscal.h"

VO_TABELA(VOItemCupomFiscal, VOITEMCUPOMFISCAL_PROPRIEDADES)

void VOItemCupomFiscal::setCd_Produto(int32_t valor)
{
    if (valor == m_Cd_Produto)
        return;
    m_Cd_Produto = valor;
    mudouProduto();
}
