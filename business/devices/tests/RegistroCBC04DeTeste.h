#pragma once

#include "QuadrosCBC04.h"

#include <QString>
#include <initializer_list>
#include <utility>

namespace teste {

// A worked dispensing record: 25.00 for 4.17 litres at 5.999, 120 s, nozzle
// "05", ending on day 16 at 13:45, number 234, totaliser 23456.78.
inline const QString RegistroCBC04 = QStringLiteral("(00250000041759993A0078051613450002340002345678009B)");

// The record with the texts at their positions (from 1) and its check
// value made right.
inline QString registroCBC04(std::initializer_list<std::pair<int, const char*>> trechos)
{
    QString r = RegistroCBC04;
    for (const auto& [posicao, trecho] : trechos)
        r.replace(posicao - 1, static_cast<int>(qstrlen(trecho)), QLatin1String(trecho));
    r.replace(49, 2, QuadrosCBC04::calcularCheck(r, 2, 48));
    return r;
}

}  // namespace teste
