#include "QuadrosIMS02.h"

#include "CamposDeRegistro.h"

namespace QuadrosIMS02 {

QString calcularCheck(QStringView trecho)
{
    unsigned soma = 0;
    for (qsizetype i = 0; i < trecho.size(); i += 2)
        soma = (soma + static_cast<unsigned>(CamposDeRegistro::hexadecimalInicial(trecho.mid(i, 2)))) % 256;
    return QString::number(soma, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

QString registroPorNumero(int numero)
{
    const QString inicio = QStringLiteral("(&LR") + QString::number(numero).rightJustified(4, QLatin1Char('0'));
    // The sum covers the seven characters after "(" whatever the number's
    // width, as the box checks it.
    return inicio + calcularCheck(QStringView(inicio).mid(1, 7)) + QLatin1Char(')');
}

}  // namespace QuadrosIMS02
