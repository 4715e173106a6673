#pragma once

class QString;

// What the screens read of a typed number.
namespace TextoNumerico {

// The number the text begins with, as Val reads it; none is 0.
double numeroInicial(const QString& texto);

}  // namespace TextoNumerico
