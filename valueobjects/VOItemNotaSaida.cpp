#include "VOItemNotaSaida.h"

#include "AtribuicaoComEvento.h"

VO_TABELA(VOItemNotaSaida, VOITEMNOTASAIDA_PROPRIEDADES)

void VOItemNotaSaida::setCd_Produto(int32_t valor)
{
    vo::guardarSeMudou(m_Cd_Produto, valor, mudouProduto);
}

void VOItemNotaSaida::setCd_TipoNF(uint8_t valor)
{
    vo::guardarEAvisar(m_Cd_TipoNF, valor, mudouTipoNF);
}
