#pragma once

#include <QDate>
#include <QStringList>

namespace teste {

class EstacaoDaEstrada;

// Where the purchases delivered on a day tell a different story from their
// rows, one line each (none when they agree). Each concluded purchase is
// whole: its header's products total the sum of its items and its total
// those with the header's charges; each item that moves stock has its
// ledger entry of that product, quantity, day and kind; each pump product
// bought is discharged into tanks of that product to the litre; its bills
// are payables of the supplier adding up to the total. Each product's stock
// is its opening stock moved by every ledger entry. With the fuel book: the
// day's page of each fuel bought holds each discharge in its slots (invoice
// number and date, tank, volume) in the order of the invoices, its received
// volume their sum and its available volume the opening's plus that, and
// the ledger's purchases of the day the same litres.
QStringList divergenciasDasCompras(EstacaoDaEstrada& estacao, const QDate& dia, bool livro);

}  // namespace teste
