#include "VOAbastecimento.h"

#include "Erro.h"

#include <cmath>
#include <limits>

VO_TABELA(VOAbastecimento, VOABASTECIMENTO_PROPRIEDADES)

// Whole hundredths, a tie going to the even neighbour.
void VOAbastecimento::setNo_EncerranteFechamento(double valor)
{
    m_No_EncerranteFechamento = std::nearbyint(valor * 100.0) / 100.0;
}

double VOAbastecimento::Qt_Litros() const
{
    if (Vl_Preco <= Currency())
        return 0.0;
    return Vl_Total.paraDouble() / Vl_Preco.paraDouble();
}

void VOAbastecimento::setQt_Litros(double) {}

// The column is 16 bits wide: a value it cannot hold fails and leaves the
// field as it was.
void VOAbastecimento::setFl_TipoPedidoFeitoAutomacao(Fl_TipoPedidoFeitoAutomacaoEnum valor)
{
    const int32_t v = valor;
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        throw Erro::doRuntime(ErroNumero::Overflow);
    m_Fl_TipoPedidoFeitoAutomacao = valor;
}
