#pragma once

#include <QString>

class QWidget;

// What the register screens' code boxes share: the code a text names and
// the generic search that fills one.
namespace BuscaDeCodigo {

// The whole number the text begins with, rounded (0 when none); beyond the
// 32-bit range the platform's overflow.
int32_t codigoDoTexto(const QString& texto);

// The first column of the row chosen in the table's search under that
// condition; empty when none was chosen. The keyboard comes back to the
// screen the search was asked from.
QString escolher(QWidget& tela, const QString& tabela, const QString& condicao);

}  // namespace BuscaDeCodigo
