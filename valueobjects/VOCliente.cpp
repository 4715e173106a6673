#include "VOCliente.h"

#include "AtribuicaoComEvento.h"

VO_TABELA(VOCliente, VOCLIENTE_PROPRIEDADES)

namespace {
// What a customer without a limit has available: unlimited credit.
constexpr Currency CreditoIlimitado = Currency::deUnidades(999'999'999'900);  // 99999999.99
}  // namespace

void VOCliente::setCd_BairroCob(int32_t valor)
{
    vo::guardarEAvisar(m_Cd_BairroCob, valor, mudouBairroCob);
}

void VOCliente::setCd_LogradouroCob(int32_t valor)
{
    vo::guardarEAvisar(m_Cd_LogradouroCob, valor, mudouLogradouroCob);
}

void VOCliente::setCd_Bairro(int32_t valor)
{
    vo::guardarEAvisar(m_Cd_Bairro, valor, mudouBairro);
}

void VOCliente::setCd_Logradouro(int32_t valor)
{
    vo::guardarEAvisar(m_Cd_Logradouro, valor, mudouLogradouro);
}

void VOCliente::setCd_Pag(int16_t valor)
{
    vo::guardarSeMudou(m_Cd_Pag, valor, mudouConPag);
}

// The customer code is its person's code: both properties hold one value,
// and only a new customer code is announced.
void VOCliente::setCd_Cliente(int32_t valor)
{
    if (valor == m_Cd_Cliente)
        return;
    setCd_Pessoa(valor);
    mudouCliente();
}

void VOCliente::setCd_Pessoa(int32_t valor)
{
    m_Cd_Cliente = valor;
    m_Cd_Pessoa = valor;
}

// Money arithmetic: a total out of range fails with overflow.
Currency VOCliente::Vl_AcumuloTotal() const
{
    return Vl_AcumuloFaturado + Vl_AcumuloAFaturar + Vl_AcumuloChequeTerceiro + Vl_AcumuloChequeEmitente;
}

// Not clipped at 0: a customer over its limit reads a negative amount.
Currency VOCliente::Vl_LimiteDisponivel() const
{
    if (!Ic_ClienteTemLimite())
        return CreditoIlimitado;
    return Vl_Limite - Vl_AcumuloTotal();
}

// A negative limit is a limit too.
bool VOCliente::Ic_ClienteTemLimite() const
{
    return Vl_Limite != Currency();
}
