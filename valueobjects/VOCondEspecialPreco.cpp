#include "VOCondEspecialPreco.h"

#include "AtribuicaoComEvento.h"

VO_TABELA(VOCondEspecialPreco, VOCONDESPECIALPRECO_PROPRIEDADES)

void VOCondEspecialPreco::setCd_Produto(int32_t valor)
{
    vo::guardarSeMudou(m_Cd_Produto, valor, mudouProduto);
}

void VOCondEspecialPreco::setCd_Cliente(int32_t valor)
{
    vo::guardarSeMudou(m_Cd_Cliente, valor, mudouCliente);
}
