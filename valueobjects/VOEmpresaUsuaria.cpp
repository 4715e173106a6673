#include "VOEmpresaUsuaria.h"

VO_TABELA(VOEmpresaUsuaria, VOEMPRESAUSUARIA_PROPRIEDADES)

// The company's person row has the same code as the company.
void VOEmpresaUsuaria::setCd_PessoaUsuaria(int32_t valor)
{
    m_Cd_PessoaUsuaria = valor;
    Cd_Pessoa = valor;
}

void VOEmpresaUsuaria::setCd_Bairro(int32_t valor)
{
    if (valor == m_Cd_Bairro)
        return;
    m_Cd_Bairro = valor;
    mudouBairro();
}

void VOEmpresaUsuaria::setCd_Logradouro(int32_t valor)
{
    m_Cd_Logradouro = valor;
    mudouLogradouro();
}
