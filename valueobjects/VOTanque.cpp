#include "VOTanque.h"

#include "AtribuicaoComEvento.h"

VO_TABELA(VOTanque, VOTANQUE_PROPRIEDADES)

void VOTanque::setCd_Produto(int32_t valor)
{
    vo::guardarEAvisar(m_Cd_Produto, valor, mudouProduto);
}
