#pragma once

#include <QDateTime>
#include <QString>

class Currency;

// The one fixed pt-BR convention for numbers and dates shown or written as
// text (decimal comma, "." grouping, dd/mm/yyyy, Portuguese month names),
// whatever the machine's locale.
namespace FormatoBR {
// VB's Format with a numeric pattern such as "###,##0", "#,##0.00", "0.000",
// "00000": "," groups thousands, "." is the decimal point of the pattern, both
// written the Brazilian way. Sections "positive;negative;zero", "%", "\x" and
// "..." as in VB. Rounds half away from zero on the digits shown (a double is
// read to fifteen significant digits first); a value that rounds to zero is
// written without a minus sign. An empty pattern writes every digit ungrouped.
QString numero(double valor, const QString& padrao);
QString numero(const Currency& valor, const QString& padrao);
// A money amount as "#,##0.00" writes it ("1.234,50", "-0,25").
QString moeda(const Currency& valor);
// VB's Format with a date pattern: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss
// ("m" after h or before s is minutes, as in VB); month and day names Portuguese;
// "\x" and "..." are literal, any other character is copied.
QString data(const QDateTime& valor, const QString& padrao);
// Reads a number written the Brazilian way ("1.234,56"); false when unreadable.
bool lerNumero(const QString& texto, double& valor);
}  // namespace FormatoBR
