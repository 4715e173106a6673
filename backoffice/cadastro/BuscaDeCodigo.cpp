/*
 * Converts a text's leading number to a code, checking the rounded double against ±2147483647 so
 * the cast fits.
 */
#include "BuscaDeCodigo.h"

#include "Erro.h"
#include "TextoNumerico.h"

#include <cmath>

namespace BuscaDeCodigo {

int32_t codigoDoTexto(const QString& texto)
{
    const double numero = std::round(TextoNumerico::numeroInicial(texto));
    if (std::abs(numero) > 2147483647.0)
        throw Erro::doRuntime(ErroNumero::Overflow);
    return static_cast<int32_t>(numero);
}

}  // namespace BuscaDeCodigo
