#include "VOItemDespesa.h"

#include "AtribuicaoComEvento.h"

VO_TABELA(VOItemDespesa, VOITEMDESPESA_PROPRIEDADES)

void VOItemDespesa::setCd_ContaContabil(int32_t valor)
{
    vo::guardarEAvisar(m_Cd_ContaContabil, valor, mudouContaContabil);
}
