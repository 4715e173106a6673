#include "VOContaAReceber.h"

#include "AtribuicaoComEvento.h"

VO_TABELA(VOContaAReceber, VOCONTAARECEBER_PROPRIEDADES)

void VOContaAReceber::setCd_Pessoa(int32_t valor)
{
    vo::guardarEAvisar(m_Cd_Pessoa, valor, mudouPessoa);
}

void VOContaAReceber::setCd_PessoaAvalista(int32_t valor)
{
    vo::guardarEAvisar(m_Cd_PessoaAvalista, valor, mudouPessoaAvalista);
}

void VOContaAReceber::setCd_TipoContaAReceber(uint8_t valor)
{
    vo::guardarEAvisar(m_Cd_TipoContaAReceber, valor, mudouTipoContaAReceber);
}

void VOContaAReceber::setCd_Funcionario(int32_t valor)
{
    vo::guardarEAvisar(m_Cd_Funcionario, valor, mudouFuncionarioQueIncluiu);
}

// Exact in money: payments above the debit give a negative balance, and a
// difference out of the money range fails with overflow.
Currency VOContaAReceber::Vl_Saldo() const
{
    return Vl_Debito - Vl_Pagamentos;
}

// The stored column is copied in like any other; the balance is always the
// difference.
void VOContaAReceber::setVl_Saldo(Currency) {}
