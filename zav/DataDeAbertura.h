#pragma once

#include <QDateTime>

// When a cashier may open a cash register: the date the login offers and
// the dates it refuses, both by the time of day of the clock.
namespace DataDeAbertura {

enum class Recusa {
    Nenhuma,
    Futura,  // later than today
    Antiga,  // too many days back for the hour
};

// Until 05:30:00 the night shift still belongs to yesterday; from 05:30:01
// on, today. No time of day.
QDateTime padrao(const QDateTime& agora);

// Before 08:00:00 the day before yesterday is still accepted; from 08:00:00
// on only today and yesterday.
Recusa recusa(const QDateTime& Dt_Abertura, const QDateTime& agora);

}  // namespace DataDeAbertura
