#pragma once

#include <QString>

// A money amount typed at the till, held to what both database engines keep
// exactly; the box that refuses it names the field.
namespace ValorDigitado {

// True, after the box, when `digitado` is beyond what the engines keep
// exactly; the caller then puts the focus back on the field `legenda` names.
bool recusadoAlemDoDigitavel(const QString& digitado, const QString& legenda);

}  // namespace ValorDigitado
