/*
 * Converts money between doubles, SQL text and a 64-bit count of ten-thousandths, and does its
 * arithmetic. Products are formed in 128 bits, rounded once by dividirAoPar and narrowed through
 * dentroDoAlcance. Results out of range raise overflow instead of wrapping, except in deTextoSql,
 * which reports failure through its flag.
 */
#include "Currency.h"
#include "Erro.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// n / d (d above 0) to the nearest integer, a tie going to the even one.
__int128 dividirAoPar(__int128 n, __int128 d)
{
    __int128 quociente = n / d;
    const __int128 resto = n % d;  // same sign as n
    const __int128 dobro = resto < 0 ? -2 * resto : 2 * resto;
    // The quotient was cut towards zero, so rounding moves it away from zero: 25 / 10 stays 2, 35
    // / 10 becomes 4 and -35 / 10 becomes -4.
    if (dobro > d || (dobro == d && quociente % 2 != 0))
        quociente += n < 0 ? -1 : 1;
    return quociente;
}

Currency dentroDoAlcance(__int128 unidades)
{
    if (unidades > std::numeric_limits<int64_t>::max() || unidades < std::numeric_limits<int64_t>::min())
        throw Erro::doRuntime(ErroNumero::Overflow);
    return Currency::deUnidades(static_cast<int64_t>(unidades));
}

__int128 potenciaDeDez(int n)
{
    // An n of 0 or less gives 1; 38 is the largest exponent that fits in 128 bits.
    __int128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

}  // namespace

Currency Currency::deDouble(double v)
{
    const double escalado = v * Escala;
    // Tested while still a double, because casting one that int64_t cannot hold is undefined; NaN
    // and infinities stop here too.
    if (!std::isfinite(escalado) || std::fabs(escalado) >= 9.2233720368547748e18)
        throw Erro::doRuntime(ErroNumero::Overflow);
    return deUnidades(static_cast<int64_t>(std::nearbyint(escalado)));
}

Currency Currency::deDouble(double v, int casas)
{
    const double fator = std::pow(10.0, casas);
    // Rounds to the wanted places first and to ten-thousandths after: 1.239 with 2 places becomes
    // 1.24, stored as 12400.
    return deDouble(std::nearbyint(v * fator) / fator);
}

Currency Currency::deTextoSql(const QString& texto, bool* ok)
{
    const QString t = texto.trimmed();
    bool valido = !t.isEmpty();
    int i = 0;
    bool negativo = false;
    if (valido && (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+'))) {
        negativo = t[0] == QLatin1Char('-');
        ++i;
    }
    int64_t inteiro = 0;
    int64_t fracao = 0;
    int casas = 0;
    bool ponto = false;
    // The fifth decimal place decides the rounding, half to even; a non-zero
    // digit after it means more than half.
    int quinta = 0;
    bool restoAlemDaQuinta = false;
    int digitosVistos = 0;
    for (; valido && i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('.') && !ponto) {
            ponto = true;
            continue;
        }
        if (!c.isDigit()) {
            valido = false;
            break;
        }
        ++digitosVistos;
        const int d = c.digitValue();
        if (!ponto) {
            inteiro = inteiro * 10 + d;
            // Stopping here keeps the next multiplication by ten within 64 bits, however long the
            // text is.
            if (inteiro > std::numeric_limits<int64_t>::max() / Escala)
                valido = false;
        } else if (casas < 4) {
            fracao = fracao * 10 + d;
            ++casas;
        } else if (casas == 4) {
            quinta = d;
            ++casas;
        } else {
            restoAlemDaQuinta |= d != 0;
        }
    }
    // "1.23455" has fracao 2345, which is odd, so the tie goes up to 12346 units; "1.23445" stays
    // at 12344, but "1.234451" goes up to 12345.
    const bool arredondarAcima = quinta > 5 || (quinta == 5 && (restoAlemDaQuinta || fracao % 2 == 1));
    valido = valido && digitosVistos > 0;
    if (ok)
        *ok = valido;
    // Failure returns zero, which only the flag tells apart from a text that says zero.
    if (!valido)
        return {};
    while (casas < 4) {
        fracao *= 10;
        ++casas;
    }
    // The sign goes on before the range check: the smallest value has no
    // positive counterpart.
    const __int128 modulo = static_cast<__int128>(inteiro) * Escala + fracao + (arredondarAcima ? 1 : 0);
    const __int128 valor = negativo ? -modulo : modulo;
    // 922337203685477.5808 fits with a minus sign and fails without one.
    if (valor > std::numeric_limits<int64_t>::max() || valor < std::numeric_limits<int64_t>::min()) {
        if (ok)
            *ok = false;
        return {};
    }
    return deUnidades(static_cast<int64_t>(valor));
}

QString Currency::paraTextoSql() const
{
    const bool negativo = m_valor < 0;
    // Negating in unsigned arithmetic also works for the smallest value, whose magnitude int64_t
    // cannot hold.
    const uint64_t abs = negativo ? uint64_t(0) - uint64_t(m_valor) : uint64_t(m_valor);
    QString s = QString::number(abs / Escala);
    uint64_t frac = abs % Escala;
    if (frac) {
        // The leading zeros must be restored before the trailing ones are cut: 500 becomes "0500"
        // and then "05", so 10500 units read "1.05".
        QString f = QString::number(frac).rightJustified(4, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0')))
            f.chop(1);
        s += QLatin1Char('.') + f;
    }
    return negativo ? QLatin1Char('-') + s : s;
}

Currency Currency::operator+(Currency o) const
{
    int64_t r;
    if (__builtin_add_overflow(m_valor, o.m_valor, &r))
        throw Erro::doRuntime(ErroNumero::Overflow);
    return deUnidades(r);
}

Currency Currency::operator-(Currency o) const
{
    int64_t r;
    if (__builtin_sub_overflow(m_valor, o.m_valor, &r))
        throw Erro::doRuntime(ErroNumero::Overflow);
    return deUnidades(r);
}

Currency Currency::vezesSobre(Currency o, int64_t divisor, int casas) const
{
    const __int128 passo = potenciaDeDez(4 - casas);  // units of the last place kept
    const __int128 produto = static_cast<__int128>(m_valor) * o.m_valor;
    // The product carries the scale twice, so one Escala is divided out together with the divisor,
    // in a single rounding. For 1.25 x 3 over 1 with one place, 375000000 / 10000000 is 37.5,
    // which goes to 38 and then to 38000 units, or 3.8. The divisor must be above 0 and casas at
    // most 4.
    return dentroDoAlcance(dividirAoPar(produto, static_cast<__int128>(Escala) * divisor * passo) * passo);
}

Currency Currency::operator*(double f) const
{
    return vezes(f, 4);
}

Currency Currency::vezes(double f, int casas) const
{
    if (!std::isfinite(f))
        throw Erro::doRuntime(ErroNumero::Overflow);
    // The shortest decimal of f, as "d.ddde[+-]xx": at most 17 digits.
    char texto[40];
    // Working from the decimal digits makes a factor of 0.1 count as exactly one tenth, not as its
    // nearest binary fraction.
    const char* fim = std::to_chars(texto, texto + sizeof texto, f, std::chars_format::scientific).ptr;
    const char* c = texto;
    const bool negativo = *c == '-';
    if (negativo)
        ++c;
    __int128 digitos = 0;
    int depoisDoPonto = 0;
    bool ponto = false;
    for (; c < fim && *c != 'e'; ++c) {
        if (*c == '.') {
            ponto = true;
            continue;
        }
        digitos = digitos * 10 + (*c - '0');
        depoisDoPonto += ponto ? 1 : 0;
    }
    int expoente = 0;
    // from_chars takes a minus sign but not a plus, so the plus is skipped.
    std::from_chars(c + 1 + (c[1] == '+' ? 1 : 0), fim, expoente);
    // 17.5 is written "1.75e+01": digits 175, two after the point and exponent 1, so escala is -1.
    const int escala = expoente - depoisDoPonto;  // f = digitos x 10^escala
    const __int128 produto = static_cast<__int128>(m_valor) * (negativo ? -digitos : digitos);
    // Leaves before the exponent checks, where a zero amount times a huge factor would raise
    // overflow.
    if (produto == 0)
        return {};
    const int passo = 4 - casas;  // places of the ten-thousandths dropped
    // |produto| stays below 10^37: past 38 places down it rounds to 0.
    if (escala - passo < -38)
        return {};
    // Both shifts join in one division, to round only once. For 3.00 x 17.5 with 2 places, 5250000
    // / 1000 is 5250, and times 100 gives 525000 units, or 52.50.
    if (escala <= passo)
        return dentroDoAlcance(dividirAoPar(produto, potenciaDeDez(passo - escala)) * potenciaDeDez(passo));
    const __int128 limite = std::numeric_limits<int64_t>::max();
    // The product is not zero here, so more than 18 further places cannot fit; the limit is
    // divided rather than the product multiplied, to compare before anything can overflow.
    if (escala > 18 || (produto < 0 ? -produto : produto) > limite / potenciaDeDez(escala))
        throw Erro::doRuntime(ErroNumero::Overflow);
    return dentroDoAlcance(produto * potenciaDeDez(escala));
}
