#include "TextoNumerico.h"

#include <QString>

namespace TextoNumerico {

double numeroInicial(const QString& texto)
{
    qsizetype i = 0;
    while (i < texto.size() && texto[i].isSpace())
        ++i;
    const qsizetype inicio = i;
    if (i < texto.size() && (texto[i] == u'-' || texto[i] == u'+'))
        ++i;
    while (i < texto.size() && (texto[i].isDigit() || texto[i] == u'.'))
        ++i;
    bool ok = false;
    const double v = texto.mid(inicio, i - inicio).toDouble(&ok);
    return ok ? v : 0;
}

}  // namespace TextoNumerico
