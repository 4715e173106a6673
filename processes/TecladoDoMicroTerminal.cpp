#include "TecladoDoMicroTerminal.h"

#include "Data.h"
#include "Erro.h"
#include "Variant.h"

#include <cmath>
#include <limits>

namespace {

const QChar lugar = QLatin1Char('@');
const QString mascaraCpf = QStringLiteral("!@@@.@@@.@@@-@@.");
const QString mascaraCnpj = QStringLiteral("!@@.@@@.@@@/@@@@-@@.");

}  // namespace

QString TecladoDoMicroTerminal::mascarar(const QString& entrada, const QString& mascara)
{
    const bool daEsquerda = mascara.startsWith(QLatin1Char('!'));
    QString texto = daEsquerda ? mascara.mid(1) : mascara;
    const qsizetype lugares = texto.count(lugar);
    // The entry's character for each place in order; a negative index is a blank.
    qsizetype proximo = daEsquerda ? 0 : entrada.size() - lugares;
    for (QChar& c : texto) {
        if (c != lugar)
            continue;
        c = proximo >= 0 && proximo < entrada.size() ? entrada[proximo] : QLatin1Char(' ');
        ++proximo;
    }
    return texto;
}

QString TecladoDoMicroTerminal::linha2(const QString& entrada, const QString& linha1, const QString& formato)
{
    if (!formato.isEmpty())
        return mascarar(entrada, formato);
    if (linha1 == QLatin1String("CPF/CNPJ"))
        return mascarar(entrada, entrada.size() > 11 ? mascaraCnpj : mascaraCpf);
    if (linha1.left(5).toUpper() == QLatin1String("SENHA"))
        return QString(entrada.size(), QLatin1Char('*'));
    return entrada;
}

int32_t TecladoDoMicroTerminal::inteiro(const QString& entrada)
{
    QString numero;
    bool ponto = false;
    for (const QChar c : entrada) {
        if (c == QLatin1Char(' '))
            continue;
        const bool sinal = numero.isEmpty() && (c == QLatin1Char('-') || c == QLatin1Char('+'));
        const bool decimal = c == QLatin1Char('.') && !ponto;
        if (!c.isDigit() && !sinal && !decimal)
            break;
        ponto = ponto || decimal;
        numero += c;
    }
    bool ok = false;
    const double valor = std::nearbyint(numero.toDouble(&ok));
    if (!ok)
        return 0;
    if (valor < std::numeric_limits<int32_t>::min() || valor > std::numeric_limits<int32_t>::max())
        throw Erro::doRuntime(ErroNumero::Overflow);
    return static_cast<int32_t>(valor);
}

uint8_t TecladoDoMicroTerminal::byte(const QString& entrada)
{
    const int32_t valor = inteiro(entrada);
    if (valor < 0 || valor > 255)
        throw Erro::doRuntime(ErroNumero::Overflow);
    return static_cast<uint8_t>(valor);
}

Currency TecladoDoMicroTerminal::quantia(const QString& entrada)
{
    return Variant(entrada).paraCurrency() / 100.0;
}

QDateTime TecladoDoMicroTerminal::data(const QString& entrada)
{
    bool dia = false, mes = false, ano = false;
    const QDate d(entrada.mid(4, 4).toInt(&ano), entrada.mid(2, 2).toInt(&mes), entrada.left(2).toInt(&dia));
    if (!dia || !mes || !ano || !d.isValid())
        throw Erro::doRuntime(ErroNumero::TipoIncompativel);
    return Data::civil(d, QTime(0, 0));
}
