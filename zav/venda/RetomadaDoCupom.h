#pragma once

#include "Currency.h"

#include <QDateTime>
#include <cstdint>

class BOCupomFiscal;
class BOECF;
class BOSistema;
class ImpressoraFiscal;

// A coupon the printer still holds open when the sale screen loads, left by
// a run that ended in the middle of a sale, weighed against what the
// database stored of it. The item sale and the receipt commit only after
// the printer took their line, so the printer may hold an item, a payment
// line or a struck total the database never stored: that coupon is not
// taken up but cancelled. What both tell alike goes on where the printer
// stands.
class RetomadaDoCupom {
public:
    enum class Destino {
        Nenhum,              // no coupon open on the printer
        Retomar,             // the sale goes on taking items
        RetomarNoPagamento,  // the printer's total is struck: the sale goes on with its payment
        Cancelar,            // the printer holds what the database never stored
    };

    RetomadaDoCupom(BOSistema& sistema, ImpressoraFiscal& impressora, BOECF& registro);

    // Reads the open coupon's row into `cupom` (the printer's coupon number,
    // the checkout and the movement day as its key) and answers where it
    // goes. A row found concluded is stored open again, since the printer
    // never closed its coupon. A coupon without a row, or a grand total the
    // coupon does not explain, is left to the usual take-up and checks.
    Destino avaliar(BOCupomFiscal& cupom, uint8_t No_CheckOut, const QDateTime& Dt_Movimento);

    // After the cancellation: the printer's row takes the grand total the
    // printer reached with what the database never stored.
    void acertarGrandeTotal();

    // The row stored as concluded over a coupon the printer did not close
    // is stored open again, as the printer holds it.
    static void reabrirRegistro(BOCupomFiscal& cupom);

    // What the printer's open coupon was paid: nothing before its total
    // is struck.
    static Currency pagoNaImpressora(ImpressoraFiscal& impressora);
    // The sum of the coupon's receipts, its change (a negative receipt)
    // aside.
    static Currency recebidoNoBanco(BOCupomFiscal& cupom);

private:
    Destino comparar(BOCupomFiscal& cupom);
    Currency grandeTotalDoRegistro(uint8_t No_CheckOut);

    BOSistema& m_sistema;
    ImpressoraFiscal& m_impressora;
    BOECF& m_registro;
    Currency m_grandeTotalDoRegistro;
    Currency m_grandeTotalAcertado;
};
