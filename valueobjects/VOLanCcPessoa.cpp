#include "VOLanCcPessoa.h"

#include "AtribuicaoComEvento.h"

VO_TABELA(VOLanCcPessoa, VOLANCCPESSOA_PROPRIEDADES)

void VOLanCcPessoa::setCd_Pessoa(int32_t valor)
{
    vo::guardarSeMudou(m_Cd_Pessoa, valor, mudouPessoa);
}
