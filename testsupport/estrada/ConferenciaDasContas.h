#pragma once

#include <QStringList>

namespace teste {

class EstacaoDaEstrada;

// Where the month's billing tells a different story from its rows, one
// line each: each credit coupon on one receivable of its own customer; one
// receivable per customer and closing date, its coupons all of that date;
// each invoice on one receivable of its recipient, its items by product
// (litres and value) those of that receivable's coupons.
QStringList divergenciasDasContas(EstacaoDaEstrada& estacao);

}  // namespace teste
