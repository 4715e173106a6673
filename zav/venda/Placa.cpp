#include "Placa.h"

#include "Variant.h"

// Blanks around the plate are dropped when it gains the hyphen.
QString Placa::comHifen(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.size() != 7 || t[3] == QLatin1Char(' ') || t[3] == QLatin1Char('-'))
        return texto;
    if (Variant(t.left(3)).ehNumerico() || !Variant(t.right(4)).ehNumerico())
        return texto;
    return t.left(3) + QLatin1Char('-') + t.right(4);
}
