#include "VOFuncionario.h"

#include "AtribuicaoComEvento.h"

VO_TABELA(VOFuncionario, VOFUNCIONARIO_PROPRIEDADES)

// Kept in one byte: a value outside 0..255 fails with overflow and the
// stored value stays.
void VOFuncionario::setFl_PermitirDigNumCracha(Tp_BytesimNao valor)
{
    m_Fl_PermitirDigNumCracha = static_cast<Tp_BytesimNao>(Variant(static_cast<int32_t>(valor)).paraByte());
}

// The employee code is its person's code: one value.
void VOFuncionario::setCd_Funcionario(int32_t valor)
{
    setCd_Pessoa(valor);
}

void VOFuncionario::setCd_Bairro(int32_t valor)
{
    vo::guardarSeMudou(m_Cd_Bairro, valor, mudouBairro);
}

void VOFuncionario::setCd_Logradouro(int32_t valor)
{
    vo::guardarSeMudou(m_Cd_Logradouro, valor, mudouLogradouro);
}

void VOFuncionario::setCd_Pessoa(int32_t valor)
{
    m_Cd_Funcionario = valor;
    m_Cd_Pessoa = valor;
}
