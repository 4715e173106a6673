#pragma once

#include <QDateTime>

class ImpressoraFiscal;

// The fiscal rule on the printer's movement day for the commands that move
// money or cancel a sale outside a coupon: they run on that day, or on the
// next one until 01:59, before its reduction Z; never without a movement.
class MovimentoFiscal {
public:
    // Whether the computer's moment falls inside the movement day's time.
    static bool permitido(const QDateTime& agora, const QDateTime& Dt_Movimento);
    // The printer's movement day against the clock; a refusal is shown.
    static bool conferir(ImpressoraFiscal& impressora);
};
