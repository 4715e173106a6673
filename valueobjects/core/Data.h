#pragma once

#include <QDateTime>

// Dates as the system counts them: local date and time, where the empty date
// 30/12/1899 00:00 is a real value and day 0 of the day count.
namespace Data {
QDateTime zero();
bool ehZero(const QDateTime& d);
// Days since 30/12/1899, the time of day as the fraction (negative days
// count back with a positive fraction, as the original did).
double paraDias(const QDateTime& d);
QDateTime deDias(double dias);
// The date at 00:00.
QDateTime semHora(const QDateTime& d);
}  // namespace Data
