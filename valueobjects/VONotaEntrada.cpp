#include "VONotaEntrada.h"

#include "AtribuicaoComEvento.h"

VO_TABELA(VONotaEntrada, VONOTAENTRADA_PROPRIEDADES)

void VONotaEntrada::setCd_Fornecedor(int32_t valor)
{
    vo::guardarEAvisar(m_Cd_Fornecedor, valor, mudouFornecedor);
}

void VONotaEntrada::setCd_ForFrete(int32_t valor)
{
    vo::guardarEAvisar(m_Cd_ForFrete, valor, mudouFornecedorDoFrete);
}
