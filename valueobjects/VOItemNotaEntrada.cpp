#include "VOItemNotaEntrada.h"

#include "AtribuicaoComEvento.h"
#include "Erro.h"

#include <cmath>

VO_TABELA(VOItemNotaEntrada, VOITEMNOTAENTRADA_PROPRIEDADES)

void VOItemNotaEntrada::setCd_ProdutoItem(int32_t valor)
{
    vo::guardarEAvisar(m_Cd_ProdutoItem, valor, mudouProduto);
}

// One unit's share of an amount for the whole quantity. Zero over zero fails
// as an overflow, anything else over zero as a division by zero.
double VOItemNotaEntrada::porUnidade(float valor) const
{
    if (Qt_UnidadeItem == 0) {
        if (valor == 0)
            throw Erro::doRuntime(ErroNumero::Overflow);
        throw Erro::doRuntime(ErroNumero::DivisaoPorZero);
    }
    return double(valor) / Qt_UnidadeItem;
}

// Worked out in double from the single fields, step by step as the cost is
// built up, and rounded to a single at the end; nothing is stored.
float VOItemNotaEntrada::Vl_UnitFinal() const
{
    const double semDesconto = Vl_UnitNota - porUnidade(Vl_DescontoItem);
    const double semDescontoGeral = semDesconto - Vl_RateioDescontoGeral;
    const double comAcrescimo = semDescontoGeral + Vl_RateioAcrescimoGeral;
    const double comDespesas = comAcrescimo + Vl_Despesas;
    const double comFrete = comDespesas + Vl_Frete;
    const float custo = static_cast<float>(comFrete + porUnidade(Vl_IpiItem));
    if (!std::isfinite(custo))
        throw Erro::doRuntime(ErroNumero::Overflow);
    return custo;
}

// The stored column is copied in like any other; the cost is always worked
// out again.
void VOItemNotaEntrada::setVl_UnitFinal(float) {}
