#pragma once

#include <QString>
#include <compare>
#include <cstdint>

// Money as a 64-bit count of ten-thousandths: the money columns' four places
// held exactly, so sums and stored amounts never drift.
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
    // This amount times the shortest decimal that reads back as `f`, worked
    // out exactly and rounded to four places, half to even: 2.1198 x 336.75
    // is 713.8426, never the odd neighbour a double product lands on.
    Currency operator*(double f) const;
    // The same product rounded once to `casas` places (0 to 4), half to
    // even: 1,611 x 9,91 = 15,96501 is 15,97 to the cent.
    Currency vezes(double f, int casas) const;
    // The quotient is rounded half to even to four places.
    Currency operator/(double f) const { return deDouble(paraDouble() / f); }
    // The product of two amounts, worked out exactly and rounded to four
    // places, a tie in the fifth going to the even neighbour; overflow (6)
    // out of range.
    Currency operator*(Currency o) const { return vezesSobre(o, 1); }
    // This amount times `o` over `divisor` (above 0), worked out exactly and
    // rounded once to `casas` places (0 to 4), half to even; overflow (6)
    // out of range.
    Currency vezesSobre(Currency o, int64_t divisor, int casas = 4) const;
    // This amount rounded to `casas` places (0 to 4), a tie going to the
    // even neighbour, never through a double.
    Currency arredondado(int casas) const { return vezesSobre(deInteiro(1), 1, casas); }

    // The bound, in ten-thousandths, of the money a user may type: what both
    // engines hold exactly. PostgreSQL keeps NUMERIC(19,4), but an amount
    // goes to the database as a double and SQLite keeps that 8-byte float,
    // about 15 significant digits: at four places, below 10^11 in magnitude.
    // A box a user types money into refuses an amount at or past it; the
    // amounts the programs work out (a printer's grand total, sums) are not
    // held to it.
    static constexpr int64_t LimiteDoDigitado = 100'000'000'000 * Escala;
    // Whether this amount, typed, is below that bound in magnitude.
    constexpr bool digitavel() const { return m_valor > -LimiteDoDigitado && m_valor < LimiteDoDigitado; }

    constexpr auto operator<=>(const Currency&) const = default;

private:
    int64_t m_valor = 0;
};
