#pragma once

#include <QByteArray>

class VOReducaoZ;

// The printer's answers about its last reduction Z, read into a record.
// Numbers and amounts that do not read raise the runtime's conversion error.
class LeitorReducaoZ {
public:
    // The comma-separated answer: counters, grand total, the sixteen slot
    // totals and rates, the day's totals and the movement date. False when
    // the movement date (field 37, ddmmyy) is no date: the record then keeps
    // the zero date there.
    static bool lerDados(const QByteArray& resposta, VOReducaoZ& vo);
    // Marks as service-tax slots the ones the answer names: sixteen entries
    // of two characters, each followed by one separator; an entry of 0 or
    // blanks names none, and one that names no slot of the record fails.
    static void marcarIss(const QByteArray& indices, VOReducaoZ& vo);
};
