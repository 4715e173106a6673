#pragma once

#include "QuadrosIMS02.h"

#include <QString>
#include <initializer_list>
#include <utility>

namespace teste {

// A worked dispensing record: 12.34 litres, 120 s, nozzle "05", ending on
// day 28 at 23:59. The check value by hand, pairs of positions 2-31:
// 00 00 00 00 12 34 00 00 00 00 78 05 28 23 59 = 0x167, less 256 = 67.
inline const QString RegistroIMS02 = QStringLiteral("(00000000123400000000780528235967)");

// The record with the texts at their positions (from 1) and its check
// value made right.
inline QString registroIMS02(std::initializer_list<std::pair<int, const char*>> trechos)
{
    QString r = RegistroIMS02;
    for (const auto& [posicao, trecho] : trechos)
        r.replace(posicao - 1, static_cast<int>(qstrlen(trecho)), QLatin1String(trecho));
    r.replace(31, 2, QuadrosIMS02::calcularCheck(QStringView(r).mid(1, 30)));
    return r;
}

}  // namespace teste
