#include "VOBairro.h"

#include "AtribuicaoComEvento.h"

VO_TABELA(VOBairro, VOBAIRRO_PROPRIEDADES)

void VOBairro::setCd_Cidade(int32_t valor)
{
    vo::guardarSeMudou(m_Cd_Cidade, valor, mudouCidade);
}
