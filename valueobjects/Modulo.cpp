#include "Modulo.h"

#include "Erro.h"

#include <array>
#include <span>

namespace {

bool ehDigito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int valorDe(QChar c)
{
    return c.unicode() - u'0';
}

// Modulo 10, weights 2 and 1 alternating with 2 on the last position; each
// product adds its own digits.
int digitoModulo10(std::span<const int> digitos)
{
    int soma = 0;
    int peso = 2;
    for (auto d = digitos.rbegin(); d != digitos.rend(); ++d) {
        const int produto = *d * peso;
        soma += produto / 10 + produto % 10;
        peso = 3 - peso;
    }
    return soma % 10 == 0 ? 0 : 10 - soma % 10;
}

// Digits weighted from the left; a position missing from the text or holding
// a non-digit counts as 0.
int somaPonderada(QStringView texto, std::span<const int> pesos)
{
    int soma = 0;
    for (size_t i = 0; i < pesos.size() && static_cast<qsizetype>(i) < texto.size(); ++i) {
        const QChar c = texto.at(static_cast<qsizetype>(i));
        soma += (ehDigito(c) ? valorDe(c) : 0) * pesos[i];
    }
    return soma;
}

int digitoModulo11(const QString& digitos, std::span<const int> pesos)
{
    const int r = somaPonderada(digitos, pesos) % 11;
    return r < 2 ? 0 : 11 - r;
}

int digitoDoTexto(const QString& digitos, qsizetype posicao)
{
    return valorDe(digitos.at(posicao - 1));
}

bool validarCmc7(const QString& texto)
{
    constexpr qsizetype tamanho = 30;
    if (Modulo::semEspacos(texto).size() != tamanho)
        return false;
    std::array<int, tamanho> d{};
    for (qsizetype i = 0; i < tamanho; ++i) {
        if (!ehDigito(texto.at(i)))
            throw Erro::doRuntime(ErroNumero::TipoIncompativel);
        d[i] = valorDe(texto.at(i));
    }
    const std::span<const int> linha(d);
    return digitoModulo10(linha.subspan(0, 7)) == d[18]
        && digitoModulo10(linha.subspan(8, 10)) == d[7]
        && digitoModulo10(linha.subspan(19, 10)) == d[29];
}

bool validarCnpj(QString& texto)
{
    texto = Modulo::semEspacos(texto);
    if (texto.size() != 14 && texto.size() != 18)
        return false;
    const QString digitos = Modulo::soDigitos(texto);
    if (digitos.size() != 14)
        return false;
    static constexpr std::array pesos = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    const std::span<const int> todos(pesos);
    return digitoModulo11(digitos, todos.subspan(1)) == digitoDoTexto(digitos, 13)
        && digitoModulo11(digitos, todos) == digitoDoTexto(digitos, 14);
}

bool validarCPF(QString& texto)
{
    texto = Modulo::semEspacos(texto);
    if (texto.size() > 255)
        throw Erro::doRuntime(ErroNumero::Overflow);
    if (texto.size() != 11 && texto.size() != 14)
        return false;
    const QString digitos = Modulo::soDigitos(texto);
    static constexpr std::array pesos = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    const std::span<const int> todos(pesos);
    const QStringView nove = QStringView(digitos).left(9);
    if (std::all_of(nove.begin(), nove.end(), [](QChar c) { return c == u'0'; }))
        return false;
    const int primeiro = digitoModulo11(digitos, todos.subspan(1));
    const int segundo = digitoModulo11(digitos, todos);
    return digitos.mid(9, 2) == QString::number(primeiro) + QString::number(segundo);
}

int16_t digCheque(const QString& numero, uint8_t modulo)
{
    const QString seis = (QStringLiteral("000000") + numero).right(6);
    static constexpr std::array pesos = {7, 6, 5, 4, 3, 2};
    const int m = modulo == 10 ? 10 : 11;
    const int r = somaPonderada(seis, pesos) % m;
    return static_cast<int16_t>(r >= 2 ? m - r : 0);
}

QString retiraCaracteresNaoNumericos(const QString& texto)
{
    if (texto.size() >= 255)
        throw Erro::doRuntime(ErroNumero::Overflow);
    return Modulo::soDigitos(texto);
}

}  // namespace

namespace Modulo {

QString semEspacos(const QString& texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio) == u' ')
        ++inicio;
    while (fim > inicio && texto.at(fim - 1) == u' ')
        --fim;
    return texto.mid(inicio, fim - inicio);
}

QString soDigitos(const QString& texto)
{
    QString digitos;
    for (const QChar c : texto) {
        if (ehDigito(c))
            digitos += c;
    }
    return digitos;
}

bool ValidarCmc7(const QString& texto)
{
    return relancarComFonte("BOModulo", "ValidarCmc7", [&] { return validarCmc7(texto); });
}

bool ValidarCnpj(QString& texto)
{
    return relancarComFonte("BOModulo", "ValidarCnpj", [&] { return validarCnpj(texto); });
}

bool ValidarCPF(QString& texto)
{
    return relancarComFonte("BOModulo", "ValidarCPF", [&] { return validarCPF(texto); });
}

int16_t DigCheque(const QString& numero, uint8_t modulo)
{
    return relancarComFonte("BOModulo", "DigCheque", [&] { return digCheque(numero, modulo); });
}

QString RetiraCaracteresNaoNumericos(const QString& texto)
{
    return relancarComFonte("BOModulo", "RetiraCaracteresNaoNumericos", [&] { return retiraCaracteresNaoNumericos(texto); });
}

}  // namespace Modulo
