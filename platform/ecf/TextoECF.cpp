/*
 * Turns the fixed-layout texts of the printer library into numbers, dates and times, and numbers
 * back into texts. Digit parsing rests on inteiro, which milesimos, data and hora call for their
 * parts, so its refusal of signs, letters and long input holds for them too. A bad text comes back
 * as an empty optional or false, not as an error. No function keeps state between calls.
 */
#include "TextoECF.h"

namespace TextoECF {

std::optional<qint64> milesimos(const QByteArray& texto)
{
    const QByteArray t = texto.trimmed();
    qsizetype separador = t.indexOf(',');
    // The point is tried only without a comma, so "1.234,50" splits at the comma and fails on
    // "1.234" instead of being misread.
    if (separador < 0)
        separador = t.indexOf('.');
    const QByteArray inteira = separador < 0 ? t : t.left(separador);
    const QByteArray decimais = separador < 0 ? QByteArray() : t.mid(separador + 1);
    if (inteira.isEmpty() || decimais.size() > 3)
        return std::nullopt;
    const auto parteInteira = inteiro(inteira);
    const auto parteDecimal = decimais.isEmpty() ? std::optional<qint64>(0) : inteiro(decimais);
    // inteiro trims blanks, so "2, 5" would pass without the check for a space.
    if (!parteInteira || !parteDecimal || decimais.contains(' '))
        return std::nullopt;
    // Scales by the decimals present: "2,5" gives 5, then 50, then 500, and the result is 2500.
    qint64 fracao = *parteDecimal;
    for (qsizetype i = decimais.size(); i < 3; ++i)
        fracao *= 10;
    return *parteInteira * 1000 + fracao;
}

std::optional<qint64> inteiro(const QByteArray& texto)
{
    const QByteArray t = texto.trimmed();
    // Eighteen digits fit in qint64, so the loop below cannot overflow.
    if (t.isEmpty() || t.size() > 18)
        return std::nullopt;
    qint64 v = 0;
    for (char c : t) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

std::optional<QDate> data(const QByteArray& texto)
{
    if (texto.size() != 8 || texto[2] != '/' || texto[5] != '/')
        return std::nullopt;
    const auto d = inteiro(texto.mid(0, 2));
    const auto m = inteiro(texto.mid(3, 2));
    const auto a = inteiro(texto.mid(6, 2));
    if (!d || !m || !a)
        return std::nullopt;
    // Two-digit years fall in 2000 to 2099; isValid turns away dates such as 31/02/24.
    const QDate resultado(2000 + static_cast<int>(*a), static_cast<int>(*m), static_cast<int>(*d));
    return resultado.isValid() ? std::optional<QDate>(resultado) : std::nullopt;
}

bool hora(const QByteArray& texto)
{
    if (texto.size() != 8 || texto[2] != ':' || texto[5] != ':')
        return false;
    const auto h = inteiro(texto.mid(0, 2));
    const auto m = inteiro(texto.mid(3, 2));
    const auto s = inteiro(texto.mid(6, 2));
    return h && m && s && *h < 24 && *m < 60 && *s < 60;
}

QByteArray digitos(qint64 valor, int largura)
{
    return QByteArray::number(valor).rightJustified(largura, '0');
}

void escrever(QByteArray& buffer, const QByteArray& resposta)
{
    const qsizetype n = qMin(buffer.size(), resposta.size());
    for (qsizetype i = 0; i < n; ++i)
        buffer[i] = resposta[i];
}

QString valor(qint64 centavos)
{
    // The sign is taken apart because -50 / 100 is 0 and would lose it: -50 gives "-0,50".
    const QString sinal = centavos < 0 ? QStringLiteral("-") : QString();
    const qint64 v = qAbs(centavos);
    return sinal + QString::number(v / 100) + u',' + QString::number(v % 100).rightJustified(2, u'0');
}

QString milesimosTexto(qint64 milesimos)
{
    return QString::number(milesimos / 1000) + u',' + QString::number(milesimos % 1000).rightJustified(3, u'0');
}

}  // namespace TextoECF
