#include "VOFornecedor.h"

#include "AtribuicaoComEvento.h"

VO_TABELA(VOFornecedor, VOFORNECEDOR_PROPRIEDADES)

void VOFornecedor::setCd_Bairro(int32_t valor)
{
    vo::guardarSeMudou(m_Cd_Bairro, valor, mudouBairro);
}

void VOFornecedor::setCd_Logradouro(int32_t valor)
{
    vo::guardarSeMudou(m_Cd_Logradouro, valor, mudouLogradouro);
}

// The supplier code is its person's code: one value, written through the
// person's let.
void VOFornecedor::setCd_Fornecedor(int32_t valor)
{
    setCd_Pessoa(valor);
}

void VOFornecedor::setCd_Pessoa(int32_t valor)
{
    m_Cd_Fornecedor = valor;
    m_Cd_Pessoa = valor;
}
