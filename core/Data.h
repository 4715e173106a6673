#pragma once

#include <QDateTime>

// Dates and times are civil: wall-clock readings with no zone, as the database
// and the fiscal files hold them. They travel in QDateTime held in Qt::UTC,
// used only as a neutral frame: no machine zone or daylight-saving rule can
// shift or drop one, so a day whose midnight the station's zone skips is still
// that day at 00:00. Every value is built through civil(); arithmetic (days
// between, adding days, the day count) follows the calendar. A QDateTime in the
// local zone never enters the model: civil() takes its wall-clock reading. The
// empty date 30/12/1899 00:00 is a real value, day 0 of the day count.
namespace Data {
QDateTime civil(const QDate& dia, const QTime& hora = QTime(0, 0));
// The same wall-clock reading, whatever frame it came in; invalid stays invalid.
QDateTime civil(const QDateTime& d);
// Parses texto as a date in formatoDia followed, when formatoHora is given,
// by a time in formatoHora (which spells its own separator, as " HH:mm");
// an invalid value when it does not read.
QDateTime deTexto(QStringView texto, QStringView formatoDia, QStringView formatoHora = {});

QDateTime zero();
bool ehZero(const QDateTime& d);
// Days since 30/12/1899, the time of day as the fraction (a negative count
// keeps the time of day as its fraction's size: -1.25 is 29/12/1899 06:00).
double paraDias(const QDateTime& d);
QDateTime deDias(double dias);
// The date at 00:00.
QDateTime semHora(const QDateTime& d);
}  // namespace Data
