#pragma once

#include "DALModulo.h"

#include <QString>
#include <cstdint>

class Currency;

// The shared module's text and number helpers: fixed-width texts, numeric
// texts and the small number pickers. A failure is raised again with the
// routine's place appended to its source (" -> , vexo.PStr, " and the like).
namespace BOModulo {

// The trimmed text cut or padded to the width with the fill's first
// character: alinhamento 0 text to the left, 1 to the right, 2 centred (the
// left share of the gap rounded half to even), anything else trimmed only.
// The trimmed text is stored into texto at once, the result once made.
// Raises 5 for a negative width (or an empty fill when padding), 6 for a
// trimmed text longer than 32,767 characters.
QString FixaTamanhoVariavel(QString& texto, int16_t largura, const QString& preenchimento, int32_t alinhamento);

// No trimming: the first `largura` characters, or the text padded with whole
// copies of the fill, after it when lado is exactly "D", before it otherwise.
// A fill longer than one character overshoots the width. Raises 5 for a
// negative width.
QString PStr(const QString& texto, int16_t largura, const QString& preenchimento, const QString& lado);

// The same routines as the data-access library's, raising with its labels.
using DALModulo::RetiraCaracteresNaoNumericos;
using DALModulo::SubstituirVirgulaPorPonto;

// The value cut (never rounded up) after 0 to 3 decimals; 4 decimals round to
// money's four places; any other count gives 0. Works on the value written
// with twelve decimals, so a negative value is cut towards zero too; a value
// past money's range raises 6. Errors pass through unchanged.
Currency trunc(double valor, int16_t casas);

Currency MenorCurrency(const Currency& a, const Currency& b);
// The smaller of the two, as its callers rely on, despite the name.
double MaiorDouble(double a, double b);

// Keyboard and mouse blocking around the printer's retry questions is not
// offered on this platform; the call is accepted and does nothing.
void BloquearEntrada(bool bloquear);

}  // namespace BOModulo
