#pragma once

#include "Layout.h"
#include "Variant.h"

// The texts a text box or function box prints, through the pt-BR formatter.
namespace Formatador {
// Null and Empty print nothing. General: the value's plain text. A pattern:
// a number pattern for numbers (a Boolean as -1 or 0), a date pattern for
// dates, letters read without regard to case; a text is left unchanged.
// Boolean: the layout's texts for true, false and null.
QString texto(const Variant& valor, const FormatoDeDado& formato);
}  // namespace Formatador
