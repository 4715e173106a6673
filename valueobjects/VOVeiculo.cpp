#include "VOVeiculo.h"

#include "AtribuicaoComEvento.h"

VO_TABELA(VOVeiculo, VOVEICULO_PROPRIEDADES)

void VOVeiculo::setCd_Cliente(int32_t valor)
{
    vo::guardarEAvisar(m_Cd_Cliente, valor, mudouCliente);
}

// The vehicle's accumulation is that of the current billing period alone.
Currency VOVeiculo::Vl_AcumuloTotal() const
{
    return Vl_AcumuloPeriodoAtual;
}

// Unlike the customer's, a zero limit has no stand-in amount: readers ask
// Ic_VeiculoTemLimite first. Out of the money range it fails with overflow.
Currency VOVeiculo::Vl_LimiteDisponivel() const
{
    const Currency acumulo = Vl_AcumuloTotal();
    return Vl_Limite - acumulo;
}

// A negative limit is a limit too.
bool VOVeiculo::Ic_VeiculoTemLimite() const
{
    return Vl_Limite != Currency();
}
