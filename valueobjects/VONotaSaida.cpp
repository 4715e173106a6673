#include "VONotaSaida.h"

#include "AtribuicaoComEvento.h"

VO_TABELA(VONotaSaida, VONOTASAIDA_PROPRIEDADES)

void VONotaSaida::setCd_Pessoa(int32_t valor)
{
    vo::guardarEAvisar(m_Cd_Pessoa, valor, mudouPessoa);
}

void VONotaSaida::setCd_Transportador(int32_t valor)
{
    vo::guardarEAvisar(m_Cd_Transportador, valor, mudouTransportador);
}

void VONotaSaida::setCd_TipoNF(uint8_t valor)
{
    vo::guardarEAvisar(m_Cd_TipoNF, valor, mudouTipoNF);
}
