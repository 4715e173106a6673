#pragma once

#include "EstadoECF.h"

#include <QDate>
#include <QStringList>

namespace teste {

class EstacaoDaEstrada;

// "The day's books agree": where the closed day's books tell a different
// story from the rows they were made from, one line each (none when they
// agree). Each shift that is no longer open keeps the totals of its coupons,
// items, receipts, divergences and pending dispensings; the day has its
// record of success and is the company's last closed day; each fuel has one
// page of the day whose nozzles open at the previous page's closing
// totalisers and close at the day's last dispensing's, whose sale per nozzle
// is that run less the calibrations and adds up to the litres of the day's
// fuel items, and whose day value is those items' total; the day's
// purchases are whole and in its pages (ConferenciaDasCompras); and the
// printer and the database agree as the sale road checks them.
// A scenario that stops short of the closing or of the fuel book leaves
// those parts out; a day of a month checked after later days were closed
// is not the company's last closed day, nor are the pipe systems' pending
// litres its own.
struct PartesDoDia {
    bool fechamento = true;
    bool livro = true;
    bool ultimoFechado = true;
};
QStringList divergenciasDoDia(const EstadoECF& impressora, EstacaoDaEstrada& estacao, const QDate& dia,
                              PartesDoDia partes = {});

}  // namespace teste
