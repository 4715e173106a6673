#pragma once

#include <span>

// Modulus-10 check digit: the digits weighted 1 and 2 alternately, ending on
// pesoDoUltimo at the rightmost one; each product adds its own digits
// (14 counts 1 + 4); the digit completes the sum to the next ten.
inline int digitoModulo10(std::span<const int> digitos, int pesoDoUltimo)
{
    int soma = 0;
    int peso = pesoDoUltimo;
    for (auto d = digitos.rbegin(); d != digitos.rend(); ++d) {
        const int produto = *d * peso;
        soma += produto / 10 + produto % 10;
        peso = 3 - peso;
    }
    return (10 - soma % 10) % 10;
}
