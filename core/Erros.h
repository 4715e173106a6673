#pragma once

#include <QString>
#include <cstdint>

// The error-message table and the cipher component's error report, shared
// by every library above this one.
namespace Erros {

// The fixed message of an application error number; the empty text for a
// number without a row. Cannot fail.
QString RetornaDescricaoErro(int32_t numero);

// The cipher component's message for one of its error codes; the empty text
// for any other code.
QString MensagemActiveCript(int32_t codigo);

// Raises 0x80040201 with the component's message as description and fonte as
// source for a code the component documents; any other code, 0 included,
// returns without raising.
void DispararErroActiveCript(const QString& fonte, int16_t codigo);

}  // namespace Erros
