#pragma once

#include "Erro.h"

#include <QString>
#include <cstdint>

class BOCupomFiscal;
class BORecebimento;
class BOSistema;
class ImpressoraFiscal;
class VORecebimento;

// A card payment stores its receipt, linked to the coupon, before it sends
// the request, and the printer takes its payment line only once the card is
// approved. A run that ended between the two leaves a receipt the printer
// never took; once its pending operation is undone nothing can pay with it
// any more, so it goes, and the coupon's receipts are again the printer's
// payments.
class RecebimentoNaoLancado {
public:
    RecebimentoNaoLancado(BOSistema& sistema, ImpressoraFiscal& impressora, uint8_t No_CheckOut);

    // The receipt the undone reply names (its identification is the
    // receipt's number) removed with its link, in one transaction, when it
    // pays the coupon the printer holds open and is exactly what the
    // printer's payments lack. True when it was removed.
    bool remover(const QString& identificacao);

    // The receipt of that number (a card request's identification) read
    // into `recebimento`; false when the text names none stored.
    static bool lerRecebimento(BOSistema& sistema, const QString& identificacao, BORecebimento& recebimento);
    // The key of the coupon the receipt is linked to.
    static void chaveDoCupom(BOSistema& sistema, const VORecebimento& recebimento, BOCupomFiscal& cupom);
    // The row of the object's key read; false when there is none (removed
    // already, or never stored).
    template <class BO>
    static bool consultado(BO& objeto)
    {
        try {
            objeto.Consultar(false);
            return true;
        } catch (...) {
            if (Erro::atual().numero() != ErroNumero::RegistroNaoEncontrado)
                throw;
            return false;
        }
    }

private:
    BOSistema& m_sistema;
    ImpressoraFiscal& m_impressora;
    uint8_t m_No_CheckOut;
};
