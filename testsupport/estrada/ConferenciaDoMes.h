#pragma once

#include "EstadoECF.h"

#include <QDate>
#include <QStringList>

namespace teste {

class EstacaoDaEstrada;

// "The month's books agree", one line per difference: each closed day's
// books (divergenciasDoDia) from the first day to the last, the fuel
// book's month, the month's coupons and its billing (divergenciasDasContas).
QStringList divergenciasDoMes(const EstadoECF& impressora, EstacaoDaEstrada& estacao, const QDate& primeiro,
                              const QDate& ultimo);
// The fuel book's month: each fuel has one page a day from the eve of the
// first day to the last, each page's number the one after its eve's, and
// each day opening at the stock its eve closed with.
QStringList divergenciasDoLivroDoMes(EstacaoDaEstrada& estacao, const QDate& primeiro, const QDate& ultimo);

// The month's concluded coupons: each paid one's receipts sum to its net
// total; each credit one names its customer and took no receipt; each
// card receipt's TEF operation confirmed.
QStringList divergenciasDosCuponsDoMes(EstacaoDaEstrada& estacao, const QDate& primeiro, const QDate& ultimo);

}  // namespace teste
