#include "Currency.h"
#include "Erro.h"

#include <cmath>
#include <limits>

Currency Currency::deDouble(double v)
{
    const double escalado = v * Escala;
    if (!std::isfinite(escalado) || std::fabs(escalado) >= 9.2233720368547748e18)
        throw Erro::doRuntime(ErroNumero::Overflow);
    return deUnidades(static_cast<int64_t>(std::nearbyint(escalado)));
}

Currency Currency::deDouble(double v, int casas)
{
    const double fator = std::pow(10.0, casas);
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
    const bool arredondarAcima = quinta > 5 || (quinta == 5 && (restoAlemDaQuinta || fracao % 2 == 1));
    valido = valido && digitosVistos > 0;
    if (ok)
        *ok = valido;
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
    const uint64_t abs = negativo ? uint64_t(0) - uint64_t(m_valor) : uint64_t(m_valor);
    QString s = QString::number(abs / Escala);
    uint64_t frac = abs % Escala;
    if (frac) {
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
    __int128 passo = 1;  // units of the last place kept
    for (int c = casas; c < 4; ++c)
        passo *= 10;
    const __int128 produto = static_cast<__int128>(m_valor) * o.m_valor;
    const __int128 porUnidade = static_cast<__int128>(Escala) * divisor * passo;
    __int128 quociente = produto / porUnidade;
    const __int128 resto = produto % porUnidade;  // same sign as the product
    const __int128 dobro = resto < 0 ? -2 * resto : 2 * resto;
    if (dobro > porUnidade || (dobro == porUnidade && quociente % 2 != 0))
        quociente += produto < 0 ? -1 : 1;
    quociente *= passo;
    if (quociente > std::numeric_limits<int64_t>::max() || quociente < std::numeric_limits<int64_t>::min())
        throw Erro::doRuntime(ErroNumero::Overflow);
    return deUnidades(static_cast<int64_t>(quociente));
}
