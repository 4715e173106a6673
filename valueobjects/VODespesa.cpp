#include "VODespesa.h"

#include "AtribuicaoComEvento.h"

VO_TABELA(VODespesa, VODESPESA_PROPRIEDADES)

void VODespesa::setCd_Fornecedor(int32_t valor)
{
    vo::guardarEAvisar(m_Cd_Fornecedor, valor, mudouFornecedor);
}
