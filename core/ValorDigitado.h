#pragma once

#include <QString>

// A number typed at the till, held to what both database engines keep
// exactly, or to a tighter bound of the caller's; the box that refuses it
// names the field.
namespace ValorDigitado {

// True, after the box, when `digitado` is beyond what the engines keep
// exactly; the caller then puts the focus back on the field `legenda` names.
bool recusadoAlemDoDigitavel(const QString& digitado, const QString& legenda);

// The box that refuses a number too large for the field `legenda` names.
void avisarGrandeDemais(const QString& legenda);
// The box that refuses a field left without its number.
void avisarNaoInformado(const QString& legenda);

}  // namespace ValorDigitado
