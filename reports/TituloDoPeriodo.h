#pragma once

#include "FormatoBR.h"

#include <QDateTime>
#include <QString>

// A report title of a period: the text, the start, the joining text and the
// end, each day written dd/mm/yyyy ("…ENTRE:01/03/2024 E 31/03/2024").
inline QString tituloDoPeriodo(const char* prefixo, const QDateTime& inicio, const QDateTime& fim,
                               const char* juncao = " E ")
{
    const QString dia = QStringLiteral("dd/mm/yyyy");
    return QString::fromUtf8(prefixo) + FormatoBR::data(inicio, dia) + QString::fromUtf8(juncao)
           + FormatoBR::data(fim, dia);
}

// A day of a title, dd/mm/yyyy.
inline QString diaDoTitulo(const QDateTime& d)
{
    return FormatoBR::data(d, QStringLiteral("dd/mm/yyyy"));
}
