#pragma once

#include <QString>

// What the register screens' code boxes share: the code a text names.
namespace BuscaDeCodigo {

// The whole number the text begins with, rounded (0 when none); beyond the
// 32-bit range the platform's overflow.
int32_t codigoDoTexto(const QString& texto);

}  // namespace BuscaDeCodigo
