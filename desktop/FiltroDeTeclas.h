#pragma once

#include "Programa.h"

#include <QString>

// The typing rules of the data-entry forms of the point of sale and the
// pump manager, by the first two letters of the control's name: "VL" and "TX" take "." as the decimal
// comma; "DT" drops "/"; a "VL", "DT", "NO" or "TX" box (not a list) takes
// only digits, ",", "-" and "?"; every key is upper-cased; the characters
// that would break the statements the libraries write (double quote, "%",
// apostrophe, "_") are refused. A refusal warns through the message box,
// whose digits-only text each program words its own way.
// Enter, Esc, Backspace and Ctrl+C/X/V are the form's and pass untouched.
namespace FiltroDeTeclas {

// The character code to deliver: the key itself, another one, or 0 (dropped).
int filtrar(int KeyAscii, const QString& nomeDoControle, bool listaSuspensa, Programa programa);

}  // namespace FiltroDeTeclas
