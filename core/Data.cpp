#include "Data.h"

#include <cmath>

namespace {
const QDate& diaZero()
{
    static const QDate d(1899, 12, 30);
    return d;
}
}  // namespace

namespace Data {

QDateTime civil(const QDate& dia, const QTime& hora)
{
    return QDateTime(dia, hora.isValid() ? hora : QTime(0, 0), Qt::UTC);
}

QDateTime civil(const QDateTime& d)
{
    if (!d.isValid() || d.timeSpec() == Qt::UTC)
        return d;
    return civil(d.date(), d.time());
}

QDateTime deTexto(QStringView texto, QStringView formatoDia, QStringView formatoHora)
{
    if (formatoHora.isEmpty()) {
        const QDate dia = QDate::fromString(texto.toString(), formatoDia.toString());
        return dia.isValid() ? civil(dia) : QDateTime();
    }
    const qsizetype corte = formatoDia.size();
    if (texto.size() <= corte)
        return {};
    const QDate dia = QDate::fromString(texto.left(corte).toString(), formatoDia.toString());
    const QTime hora = QTime::fromString(texto.mid(corte).toString(), formatoHora.toString());
    return dia.isValid() && hora.isValid() ? civil(dia, hora) : QDateTime();
}

QDateTime zero()
{
    return civil(diaZero());
}

bool ehZero(const QDateTime& d)
{
    return d.date() == diaZero() && d.time() == QTime(0, 0);
}

double paraDias(const QDateTime& d)
{
    const double dias = static_cast<double>(diaZero().daysTo(d.date()));
    const double fracao = d.time().msecsSinceStartOfDay() / 86400000.0;
    return dias >= 0 ? dias + fracao : dias - fracao;
}

QDateTime deDias(double dias)
{
    const double inteiro = std::trunc(dias);
    const double fracao = std::fabs(dias - inteiro);
    const qint64 ms = std::llround(fracao * 86400000.0);
    QDate dia = diaZero().addDays(static_cast<qint64>(inteiro));
    if (ms >= 86400000)
        return civil(dia.addDays(1));
    return civil(dia, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

QDateTime semHora(const QDateTime& d)
{
    return civil(d.date());
}

}  // namespace Data
