#include "VORestricaoDeVenda.h"

#include "AtribuicaoComEvento.h"

VO_TABELA(VORestricaoDeVenda, VORESTRICAODEVENDA_PROPRIEDADES)

void VORestricaoDeVenda::setCd_Produto(int32_t valor)
{
    vo::guardarSeMudou(m_Cd_Produto, valor, mudouProduto);
}

void VORestricaoDeVenda::setCd_Cliente(int32_t valor)
{
    vo::guardarSeMudou(m_Cd_Cliente, valor, mudouCliente);
}
