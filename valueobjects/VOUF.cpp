#include "VOUF.h"

#include "AtribuicaoComEvento.h"

VO_TABELA(VOUF, VOUF_PROPRIEDADES)

void VOUF::setCd_UF(int32_t valor)
{
    vo::guardarSeMudou(m_Cd_UF, valor, mudouUF);
}
