#include "QuadrosCBC04.h"

#include "Cp1252.h"
#include "Erro.h"

namespace {

// The count of units of `passo` ten-thousandths, a tie to the even neighbour.
int64_t arredondadoPara(Currency valor, int64_t passo)
{
    const int64_t u = valor.unidades();
    int64_t q = u / passo;
    const int64_t r = u % passo;
    if (2 * r > passo || (2 * r == passo && q % 2 != 0))
        ++q;
    return q;
}

QString digitos(int64_t n, int largura)
{
    return QString::number(n).rightJustified(largura, QLatin1Char('0'));
}

// The frame with its check value over the characters after "(".
QString comCheck(const QString& inicio, int quantidade)
{
    return inicio + QuadrosCBC04::calcularCheck(inicio, 2, quantidade) + QLatin1Char(')');
}

QString doisPrimeiros(const QString& endereco)
{
    return endereco.left(2);
}

}  // namespace

namespace QuadrosCBC04 {

QString calcularCheck(const QString& texto, int inicio, int quantidade)
{
    if (inicio < 1 || inicio - 1 + quantidade > texto.size())
        throw Erro::doRuntime(ErroNumero::ArgumentoInvalido, QStringLiteral("BOAutomacaoCBC04.CalcularCheck"));
    const QByteArray bytes = Cp1252::codificarComSubstituicao(QStringView(texto).mid(inicio - 1, quantidade));
    unsigned soma = 0;
    for (const char c : bytes)
        soma = (soma + static_cast<unsigned char>(c)) % 256;
    return QString::number(soma, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

QString encerrante(const QString& endereco)
{
    return comCheck(QStringLiteral("(&T") + endereco + QLatin1Char('L'), 5);
}

QString preco(const QString& endereco, Currency valor)
{
    return comCheck(QStringLiteral("(&U") + doisPrimeiros(endereco) + QStringLiteral("00")
                        + digitos(arredondadoPara(valor, 10), 4),
                    10);
}

QString comandoBico(const QString& endereco, QChar letra)
{
    return comCheck(QStringLiteral("(&M") + doisPrimeiros(endereco) + letra, 5);
}

QString preset(const QString& endereco, Currency valor)
{
    return comCheck(QStringLiteral("(&P") + doisPrimeiros(endereco) + digitos(arredondadoPara(valor, 100), 6), 10);
}

QString registroPorNumero(int numero)
{
    return comCheck(QStringLiteral("(&LR") + digitos(numero, 4), 7);
}

QString relogio(const QDateTime& momento)
{
    return QStringLiteral("(&H") + momento.toString(QStringLiteral("ddHHmm")) + QLatin1Char(')');
}

QString eco(QChar letra, const QString& endereco)
{
    return QLatin1Char('(') + letra + doisPrimeiros(endereco) + QLatin1Char(')');
}

}  // namespace QuadrosCBC04
