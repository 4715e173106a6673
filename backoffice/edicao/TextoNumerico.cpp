/*
 * Turns typed text into numbers, codes and formatted text, falling back to 0, the text itself or
 * an empty string instead of reporting bad input.
 */
#include "TextoNumerico.h"

#include "Erro.h"
#include "FormatoBR.h"

#include <QString>
#include <cmath>

namespace TextoNumerico {

double numeroInicial(const QString& texto)
{
    qsizetype i = 0;
    while (i < texto.size() && texto[i].isSpace())
        ++i;
    const qsizetype inicio = i;
    if (i < texto.size() && (texto[i] == u'-' || texto[i] == u'+'))
        ++i;
    // A comma ends the number here: "12,5" gives 12, while " -3.5kg" gives -3.5.
    while (i < texto.size() && (texto[i].isDigit() || texto[i] == u'.'))
        ++i;
    bool ok = false;
    const double v = texto.mid(inicio, i - inicio).toDouble(&ok);
    return ok ? v : 0;
}

int32_t codigoInicial(const QString& texto)
{
    int fim = 0;
    // A sign counts only in first place, and a point ends the code: "12.9" gives 12.
    while (fim < texto.size() && (texto[fim].isDigit() || texto[fim] == QLatin1Char(',')
                                  || (fim == 0 && (texto[fim] == QLatin1Char('-') || texto[fim] == QLatin1Char('+')))))
        ++fim;
    double valor = 0;
    if (!FormatoBR::lerNumero(texto.left(fim), valor))
        return 0;
    const double inteiro = std::nearbyint(valor);
    // The range is tested before the cast, which is undefined for a double that does not fit.
    return std::abs(inteiro) <= 2147483647.0 ? static_cast<int32_t>(inteiro) : 0;
}

QString noFormato(const QString& texto, const QString& formato)
{
    double numero = 0;
    return FormatoBR::lerNumero(texto, numero) ? FormatoBR::numero(numero, formato) : texto;
}

QString previa(const std::function<QString()>& mostrar)
{
    try {
        return mostrar();
    } catch (const Erro& e) {
        // Only an overflow becomes empty text; other errors reach the caller.
        if (e.numero() != ErroNumero::Overflow)
            throw;
        return {};
    }
}

}  // namespace TextoNumerico
