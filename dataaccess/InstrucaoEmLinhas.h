#pragma once

#include <QStringList>

// A statement written as its lines, each ended by a carriage return alone
// but the last.
inline QString instrucaoEmLinhas(const QStringList& linhas)
{
    return linhas.join(QLatin1Char('\r'));
}
