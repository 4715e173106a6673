#pragma once

#include "LinhasDoCupom.h"

#include <QString>
#include <QStringList>

class BOCupomFiscal;
class ImpressoraFiscal;

// The voucher of a credit sale, printed after the coupon as a management
// report through the driver's ImprimirCopiaDeVendaACredito: the sale's total,
// the customer or card data, the vehicle, the due date, the debt
// acknowledgement and the debtor's name; a sale on the vehicle plate adds the
// printer and coupon numbers, the balance, the extra coupon field and the
// coupon's items. Lines as the closing text's (see LinhasDoCupom); the
// company message closes it cut to the paper's width.
//
// Reads the coupon, its related objects and its item rows (inside its own
// connection bracket) and the point of sale's company and activity (Vexo);
// changes nothing. A failure is raised: the sale screen traps it as its
// handlers do under the name "TextoCupomFiscalACreditoVinculado" and hands
// the driver the empty text.
class TextoCupomFiscalACreditoVinculado {
public:
    // The paper's width is asked of the driver here.
    TextoCupomFiscalACreditoVinculado(BOCupomFiscal& cupom, ImpressoraFiscal& impressora,
                                      const QString& Vl_LimCredRes);

    QString texto() const;

private:
    QStringList creditoPlaca() const;
    QStringList creditoCartao() const;
    QString valorTotal() const;
    // The coupon's item rows, read under the screen's connection label.
    QStringList itens() const;
    QString item(const QString& Nm_Produto, double Qt_Unidade, double Vl_UnitVenda) const;

    LinhasDoCupom m_linhas;
};
