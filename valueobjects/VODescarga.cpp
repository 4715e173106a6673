#include "VODescarga.h"

#include "AtribuicaoComEvento.h"

VO_TABELA(VODescarga, VODESCARGA_PROPRIEDADES)

void VODescarga::setCd_ProdutoDescarga(int32_t valor)
{
    vo::guardarEAvisar(m_Cd_ProdutoDescarga, valor, mudouProduto);
}

void VODescarga::setNo_Tanque(uint8_t valor)
{
    vo::guardarEAvisar(m_No_Tanque, valor, mudouTanque);
}
