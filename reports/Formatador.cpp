/*
 * Turns a value and a display format into the text to print. texto settles null, empty and Boolean
 * formats first, then hands a non-empty pattern to personalizado, which picks the formatter from
 * the value's own type; whatever is left comes out as plain text.
 */
#include "Formatador.h"

#include "Currency.h"
#include "FormatoBR.h"

namespace Formatador {

namespace {

bool ehNumero(VarType t)
{
    switch (t) {
    case VarType::Byte:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Boolean: return true;
    default: return false;
    }
}

QString personalizado(const Variant& valor, const QString& padrao)
{
    const VarType t = valor.tipo();
    if (t == VarType::Date)
        return FormatoBR::data(valor.paraData(), padrao.toLower());
    if (!ehNumero(t))
        return valor.paraString();
    if (t == VarType::Boolean)
        return FormatoBR::numero(valor.paraBoolean() ? -1.0 : 0.0, padrao);
    // Currency is passed on as Currency, so it does not go through the conversion to double below.
    if (t == VarType::Currency)
        return FormatoBR::numero(valor.paraCurrency(), padrao);
    return FormatoBR::numero(valor.paraDouble(), padrao);
}

}  // namespace

QString texto(const Variant& valor, const FormatoDeDado& formato)
{
    // Booleano is tested before the general null check because it has its own text for null, which
    // that check would replace with an empty string.
    if (formato.tipo == FormatoDeDado::Tipo::Booleano) {
        if (valor.ehNull() || valor.ehEmpty())
            return formato.nulo;
        return valor.paraBoolean() ? formato.verdadeiro : formato.falso;
    }
    if (valor.ehNull() || valor.ehEmpty())
        return {};
    if (formato.tipo == FormatoDeDado::Tipo::Personalizado && !formato.padrao.isEmpty())
        return personalizado(valor, formato.padrao);
    return valor.paraString();
}

}  // namespace Formatador
