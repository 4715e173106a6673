/*
 * Works out the default opening date and judges a chosen one, from the clock passed in.
 */
#include "DataDeAbertura.h"

#include "Data.h"

namespace DataDeAbertura {

QDateTime padrao(const QDateTime& agora)
{
    const QDateTime hoje = Data::semHora(agora);
    return agora.time() <= QTime(5, 30) ? hoje.addDays(-1) : hoje;
}

Recusa recusa(const QDateTime& Dt_Abertura, const QDateTime& agora)
{
    // Counts calendar days, not hours: from the 10th at 23:59 to the 12th at 07:59 is 2.
    const qint64 diasAtras = Dt_Abertura.date().daysTo(agora.date());
    if (diasAtras < 0)
        return Recusa::Futura;
    const qint64 limite = agora.time() < QTime(8, 0) ? 2 : 1;
    return diasAtras > limite ? Recusa::Antiga : Recusa::Nenhuma;
}

}  // namespace DataDeAbertura
