#include "VOCidade.h"

#include "AtribuicaoComEvento.h"

VO_TABELA(VOCidade, VOCIDADE_PROPRIEDADES)

void VOCidade::setCd_UF(int32_t valor)
{
    vo::guardarSeMudou(m_Cd_UF, valor, mudouUF);
}
