#pragma once

#include <QString>
#include <compare>
#include <cstdint>

// Money as the original kept it: a 64-bit count of ten-thousandths.
class Currency {
public:
    static constexpr int64_t Escala = 10000;

    constexpr Currency() = default;
    static constexpr Currency deUnidades(int64_t decimosMilesimos) { Currency c; c.m_valor = decimosMilesimos; return c; }
    static constexpr Currency deInteiro(int64_t inteiro) { return deUnidades(inteiro * Escala); }
    // Rounds to four places, half to even; raises overflow (6) out of range.
    static Currency deDouble(double v);
    // Rounds to `casas` places (0 to 4), half to even.
    static Currency deDouble(double v, int casas);
    // Reads "1234.5678" or "-0.5" (point as decimal separator) exactly.
    static Currency deTextoSql(const QString& texto, bool* ok = nullptr);

    constexpr int64_t unidades() const { return m_valor; }
    double paraDouble() const { return static_cast<double>(m_valor) / Escala; }
    // "1234.5678" with the point and no grouping, trailing zeros dropped.
    QString paraTextoSql() const;

    Currency operator-() const { return deUnidades(-m_valor); }
    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    // Products and quotients are rounded half to even to four places.
    Currency operator*(double f) const { return deDouble(paraDouble() * f); }
    Currency operator/(double f) const { return deDouble(paraDouble() / f); }
    // The product of two amounts, worked out exactly and rounded to four
    // places, a tie in the fifth going to the even neighbour; overflow (6)
    // out of range.
    Currency operator*(Currency o) const { return vezesSobre(o, 1); }
    // This amount times `o` over `divisor` (above 0), worked out exactly and
    // rounded once to `casas` places (0 to 4), half to even; overflow (6)
    // out of range.
    Currency vezesSobre(Currency o, int64_t divisor, int casas = 4) const;

    constexpr auto operator<=>(const Currency&) const = default;

private:
    int64_t m_valor = 0;
};
