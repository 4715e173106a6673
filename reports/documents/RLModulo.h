#pragma once

#include <QString>

class Currency;

// The amount line of a cheque: money written out in Portuguese capitals.
namespace RLModulo {
// The whole amount with the currency words given ("REAL", "REAIS",
// "CENTAVO", "CENTAVOS"); empty for zero. Amounts below zero or of a
// thousand million and more raise 5.
QString ExtensoMoeda(const Currency& valor, const QString& unidadeSingular, const QString& unidadePlural,
                     const QString& centavoSingular, const QString& centavoPlural);
// The words of one group of three digits, hundreds first; empty for "000".
QString ParteExtenso(const QString& grupo);
}  // namespace RLModulo
