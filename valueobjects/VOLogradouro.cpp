#include "VOLogradouro.h"

#include "AtribuicaoComEvento.h"

VO_TABELA(VOLogradouro, VOLOGRADOURO_PROPRIEDADES)

void VOLogradouro::setCd_Cidade(int32_t valor)
{
    vo::guardarEAvisar(m_Cd_Cidade, valor, mudouCidade);
}

void VOLogradouro::setCd_TipoLogradouro(int32_t valor)
{
    vo::guardarSeMudou(m_Cd_TipoLogradouro, valor, mudouTipoLogradouro);
}
