#pragma once

#include <QString>
#include <QStringView>

// The request frames of the IMS02 box. "(&A)", "(&I)", "(&S)" and the clock
// request are the CBC04's (QuadrosCBC04); the numbered request differs by
// its check value.
namespace QuadrosIMS02 {
// The stretch read as pairs of characters, each the number of the
// hexadecimal digits it starts with (0 when it starts with another
// character; a last single character alone), summed modulo 256 as two
// upper-case hex digits.
QString calcularCheck(QStringView trecho);
QString registroPorNumero(int numero);
}  // namespace QuadrosIMS02
