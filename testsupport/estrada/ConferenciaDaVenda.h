#pragma once

#include "EstadoECF.h"

#include <QStringList>

namespace teste {

class EstacaoDaEstrada;

// Where the fiscal printer and the station's database tell different
// stories, one line each (none when they agree): the coupon open on the
// printer is the one open row, with as many live items; the last coupon, when
// the printer cancelled it, has no live row; no more rows are removed than
// the printer cancelled coupons; no row carries a coupon or a coupon counter
// the printer has not reached; the coupon the printer closed last is
// concluded with its total, items, receipts and grand total, which the
// printer's row keeps too; each live item of the open or last closed coupon
// holds the quantity the printer sold; a dispensing is settled when, and only
// when, one live item sold it.
QStringList divergenciasDaVenda(const EstadoECF& impressora, EstacaoDaEstrada& estacao);

}  // namespace teste
