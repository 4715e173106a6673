#include "VOCaixa.h"

#include "AtribuicaoComEvento.h"

VO_TABELA(VOCaixa, VOCAIXA_PROPRIEDADES)

void VOCaixa::setCd_Funcionario(int32_t valor)
{
    vo::guardarEAvisar(m_Cd_Funcionario, valor, mudouFuncionario);
}
