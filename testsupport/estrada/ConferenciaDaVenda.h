#pragma once

#include "EstadoECF.h"

#include <QStringList>

namespace teste {

class EstacaoDaEstrada;

// Where the fiscal printer and the station's database tell different
// stories, one line each (none when they agree): the coupon open on the
// printer is the one open row, with as many live items; every coupon the
// printer cancelled is a removed row; no row carries a coupon or a coupon
// counter the printer has not reached.
QStringList divergenciasDaVenda(const EstadoECF& impressora, EstacaoDaEstrada& estacao);

}  // namespace teste
