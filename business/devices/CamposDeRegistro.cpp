#include "CamposDeRegistro.h"

#include "Data.h"

namespace CamposDeRegistro {

int64_t digitosIniciais(QStringView texto)
{
    int64_t n = 0;
    for (const QChar c : texto) {
        if (!c.isDigit())
            break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

int hexadecimalInicial(QStringView texto)
{
    int n = 0;
    for (const QChar c : texto) {
        bool ok = false;
        const int d = QString(c).toInt(&ok, 16);
        if (!ok)
            break;
        n = n * 16 + d;
    }
    return n;
}

int16_t hexadecimalCom16Bits(QStringView texto)
{
    uint16_t n = 0;
    for (const QChar c : texto) {
        const int d = QStringLiteral("0123456789ABCDEF").indexOf(c.toUpper());
        if (d < 0)
            break;
        n = static_cast<uint16_t>(n * 16 + d);
    }
    return static_cast<int16_t>(n);
}

QDateTime terminoDoDia(const QDateTime& agora, int dia, int hora, int minuto)
{
    QDate candidato = agora.date();
    for (int i = 0; i < 365; ++i) {
        if (candidato.day() == dia)
            return Data::civil(candidato, QTime(hora, minuto));
        candidato = candidato.addDays(-1);
    }
    return Data::civil(candidato);
}

QString endereco(int codigo)
{
    return QString::number(codigo, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

}  // namespace CamposDeRegistro
