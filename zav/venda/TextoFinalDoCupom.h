#pragma once

#include "LinhasDoCupom.h"

#include <QString>
#include <QStringList>

class BOCupomFiscal;
class ImpressoraFiscal;
class VOECF;

// The text the printer prints at the foot of a concluded coupon, handed to
// the driver's TerminarFechamentoDeCupom: the PAF-ECF digest, the coupon's
// dispensings, the customer, vehicle, credit and staff lines that the sale
// condition calls for, the debt acknowledgement of credit sales and the
// company's messages. One string of lines exactly as wide as the driver's
// paper (see LinhasDoCupom); only the company's closing text, and a company
// message as wide as the paper or wider, go in unfitted, shifting the lines
// after them.
//
// The driver keeps only the first 490 characters; the text is never
// shortened here, so the lines placed last are the ones the paper loses.
//
// Reads the coupon and its related objects, the printer record's choice to
// print the customer's name, document and address, and the point of sale's
// system object, company and activity (Vexo); changes nothing. A failure is
// raised: the sale screen traps it as its handlers do under the name
// "TextoFinalDoCupom" and closes the coupon with the empty text.
class TextoFinalDoCupom {
public:
    // The paper's width is asked of the driver here.
    TextoFinalDoCupom(BOCupomFiscal& cupom, ImpressoraFiscal& impressora, const VOECF& ecf,
                      const QString& Vl_LimCredRes);

    QString texto() const;

private:
    QString cabecalho() const;
    QString corpo() const;
    QString rodape() const;

    QStringList acertadaSemNota() const;
    QStringList acertadaComNota() const;
    QStringList creditoPlaca() const;
    QStringList creditoCartao() const;

    // Label and value fitted to 35, the settled sales' form.
    QString campo(const QString& rotulo, const QString& valor) const;
    // Plate and odometer as typed, the settled sales' form.
    QString veiculoDigitado() const;
    QString endereco() const;

    LinhasDoCupom m_linhas;
    bool m_imprimirCliente;
};
