#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// What the screens read of a typed number.
namespace TextoNumerico {

// The number the text begins with, as Val reads it; none is 0.
double numeroInicial(const QString& texto);

// The code a typed text begins with ("12abc" is 12, a comma the decimal
// point), to the nearest whole number, halves to the even one; 0 when it
// begins with none or lies outside a 32-bit code.
int32_t codigoInicial(const QString& texto);

// A typed number as a box of that display format shows it, rounded to the
// format's decimals ("6,19912" in "#,##0.000" is "6,199"); a text that is
// no number as it is.
QString noFormato(const QString& texto, const QString& formato);

// A live preview's text as the user types (a price, a total): what
// `mostrar` gives, or nothing, without a word, while a typed value is too
// large to be computed with; the conclusion names that field.
QString previa(const std::function<QString()>& mostrar);

}  // namespace TextoNumerico
