#include "VOPessoa.h"

#include "AtribuicaoComEvento.h"

VO_TABELA(VOPessoa, VOPESSOA_PROPRIEDADES)

void VOPessoa::setCd_Bairro(int32_t valor)
{
    vo::guardarSeMudou(m_Cd_Bairro, valor, mudouBairro);
}

void VOPessoa::setCd_Logradouro(int32_t valor)
{
    vo::guardarSeMudou(m_Cd_Logradouro, valor, mudouLogradouro);
}
