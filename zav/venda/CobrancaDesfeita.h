#pragma once

#include <QString>

class BOSistema;
class GravadorDeLogDeErros;

// A card charge undone at the start for a coupon already concluded: a run
// that ended while the voucher printed leaves the sale booked as paid by
// card with nothing charged behind it. The undo stands; the cashier is told
// which coupon and amount to collect another way, and the error log keeps
// it, so the money is not lost unseen.
class CobrancaDesfeita {
public:
    CobrancaDesfeita(BOSistema& sistema, GravadorDeLogDeErros& gravador);

    // The receipt the undone reply names, when it pays a concluded coupon:
    // told, and true.
    bool avisar(const QString& identificacao);

private:
    BOSistema& m_sistema;
    GravadorDeLogDeErros& m_gravador;
};
