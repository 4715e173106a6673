#pragma once

#include <cstdint>
#include <functional>

class BOCupomFiscal;
class Currency;

// One item sold on the coupon under sale: the customer's special price, the
// agreement card's sale record, the coupon's key on the item, the seller's
// commission and the item's insert with its write-offs. The caller holds the
// connection and the sale's transaction.
class VendaDeItem {
public:
    explicit VendaDeItem(BOCupomFiscal& cupom) : m_cupom(cupom) {}

    // False when the commission or the insert reports failure. An integrity
    // violation is met by saving the coupon (its row may be missing) and
    // running the step again, twice at most in one call.
    bool vender(bool Ic_BloquearVendaQuandoCardexForNegativo);

    // The item's sale price under the customer's net discount rate, or else
    // under the customer's special condition for the product; no condition
    // leaves the caller's price.
    void verificarCondicaoEspecialPreco();

    // The table price less the net discount rate (percent), to three places
    // half to even.
    static Currency precoComDesconto(const Currency& Vl_Preco, const Currency& Tx_Desconto);

    // Runs of a step after the database library refused an operation on an
    // object already open (3705), before that error is reported.
    static constexpr int maxReaberturas = 3;

private:
    bool aplicaCondicaoEspecial() const;
    void salvarVendaCartao();
    void chaveDoItem();
    bool calcularComissao();
    bool incluirItem(bool Ic_BloquearVendaQuandoCardexForNegativo);
    // A failed insert may have written the item's ledger entry already: it
    // is taken back (the product's stock with it) before the insert runs
    // again or the failure goes up, so the stock is written off once or not
    // at all. Only the entry that attempt wrote is taken back.
    void desfazerLancamento();
    // Runs the step under the sale's retry rules; `desfazer` takes back what
    // a failed run of the step left.
    template <class F> auto passo(F&& corpo, const std::function<void()>& desfazer = {}) -> decltype(corpo());

    BOCupomFiscal& m_cupom;
    int m_violacoes = 0;
};
