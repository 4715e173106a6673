#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace teste {

class EstacaoDaEstrada;

// A job the office printed on the print-to-file queue: an invoice's sheet or a slip.
struct DocumentoImpresso {
    enum class Tipo { Nota, Boleta };
    Tipo tipo;
    QString pdf;
};

// One line per difference between the printed invoices and slips and their
// rows, each job read with pdftotext -layout in columns one character of
// its font wide (the font's size and the left margin from the station's
// Vexo.ini): each field of an invoice of one sheet (number, recipient,
// items, coupons, totals and foot) on the line of its top and at the
// column of its place in LayOutCamposNotaFiscalSaida, as its NotaSaida
// row, items, recipient and coupons give it; each field of a slip at its
// place on its bank's form, as its ContaAReceber row and payer give it
// (receivable, amount, dates, payer); nothing else on the page. Each job
// is found by the number it prints; the invoices `notas` and receivables
// `contas` printed once each.
QStringList divergenciasDosImpressos(EstacaoDaEstrada& estacao, const QList<DocumentoImpresso>& impressos,
                                     const QList<int32_t>& notas, const QList<int32_t>& contas);

}  // namespace teste
