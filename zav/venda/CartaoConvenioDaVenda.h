#pragma once

#include <QString>
#include <functional>

class CupomFiscal;

// The agreement card's step of a sale's conclusion. A sale the card system
// has not approved yet is asked for; refused, it is concluded as a
// pendency of the card only while the card's type allows one more and the
// cashier wants it, or the sale goes to another form of payment and is not
// concluded now. What goes on to be stored carries the card-sale record.
class CartaoConvenioDaVenda {
public:
    // One operation under the conclusion's failure policy: false ends the
    // conclusion.
    using Operacao = std::function<bool(const std::function<void()>&)>;

    CartaoConvenioDaVenda(CupomFiscal& tela, Operacao operacao);

    // True when the sale is to be stored, its card-sale record filled.
    bool autorizar();

private:
    bool aprovadaOuAceita();
    bool pendenciaAceita();
    bool perguntarSeConclui();
    // Asked; Yes switches the sale to another form of payment.
    void perguntarOutraForma(const QString& texto);
    void UtilizarOutraFormaDePagamento();
    void preencherVendaCartao();
    // The record, completed for the conclusion, is open again as the
    // database still holds it.
    void desfazerConclusaoDoRegistro();

    CupomFiscal& m_tela;
    Operacao m_operacao;
};
