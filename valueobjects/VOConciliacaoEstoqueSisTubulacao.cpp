#include "VOConciliacaoEstoqueSisTubulacao.h"

#include "AtribuicaoComEvento.h"

VO_TABELA(VOConciliacaoEstoqueSisTubulacao, VOCONCILIACAOESTOQUESISTUBULACAO_PROPRIEDADES)

void VOConciliacaoEstoqueSisTubulacao::setCd_SisTubulacao(uint8_t valor)
{
    vo::guardarEAvisar(m_Cd_SisTubulacao, valor, mudouSisTubulacao);
}
