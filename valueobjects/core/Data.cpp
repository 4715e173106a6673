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

QDateTime zero()
{
    return QDateTime(diaZero(), QTime(0, 0));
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
        return QDateTime(dia.addDays(1), QTime(0, 0));
    return QDateTime(dia, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

QDateTime semHora(const QDateTime& d)
{
    return QDateTime(d.date(), QTime(0, 0));
}

}  // namespace Data
