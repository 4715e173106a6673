#include "VOConciliacaoEstoqueTanques.h"

#include "AtribuicaoComEvento.h"

VO_TABELA(VOConciliacaoEstoqueTanques, VOCONCILIACAOESTOQUETANQUES_PROPRIEDADES)

void VOConciliacaoEstoqueTanques::setNo_Tanque(uint8_t valor)
{
    vo::guardarEAvisar(m_No_Tanque, valor, mudouTanque);
}
