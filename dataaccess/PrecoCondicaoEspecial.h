#pragma once

#include "Currency.h"

#include <QString>
#include <optional>

class VOSistema;

// The stored price of special price conditions worked out again from their
// products' list prices: by kind, a discount or an addition in per cent or
// in money, or a fixed price, written with three decimals at most (halves
// away from zero). A condition of a kind without a formula, or whose
// product is missing, keeps its price. Each write runs under `rotulo` on
// the shared connection the caller holds; the prices already written stay
// when a later one fails.
struct PrecoCondicaoEspecial {
    // The price of a condition of kind `tipo` with the value `alteracao` over
    // the list price, the per cent kinds worked out exactly and rounded once
    // to money; none for a kind without a formula. The sale prices with it
    // and the stored price is it at three decimals, so both agree.
    static std::optional<Currency> preco(int tipo, Currency tabela, Currency alteracao);
    // The conditions the clause keeps (columns of CondEspecialPreco).
    static void atualizar(VOSistema& sistema, const QString& rotulo, const QString& condicao);
};
