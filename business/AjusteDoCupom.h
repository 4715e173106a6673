#pragma once

#include "Enumeracoes.h"

class BOCupomFiscal;

// A change of sale condition of a stored coupon with the receipt movement it
// calls for: credit turned settled gets one cash receipt of the net total,
// settled turned credit loses its receipts. The caller owns the transaction.
class AjusteDoCupom {
public:
    explicit AjusteDoCupom(BOCupomFiscal& cupom) : m_cupom(cupom) {}

    void ajustar();

private:
    Tp_VendaEnum condicaoGravada();
    void receberEmDinheiro();
    // One database step under the member's own bracket.
    template <class F> void emConexao(F&& passo);

    BOCupomFiscal& m_cupom;
};
