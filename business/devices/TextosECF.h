#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>

class Currency;

// Texts the fiscal-printer drivers send to the printer library and read back
// from it. Conversions raise the runtime's errors: 13 for a reply that is no
// number or date, 6 for a number out of the result's range.
namespace TextosECF {

// Single-byte text for the library (unmappable characters become '?').
QByteArray paraBiblioteca(const QString& texto);
QString daBiblioteca(const QByteArray& bytes);
// A date as the printer takes it: "dd/mm/yy".
QByteArray dataCurta(const QDateTime& data);
// A reply up to its first zero byte.
QByteArray ateNulo(const QByteArray& resposta);

// valor / divisor as a whole number, a half going to the even neighbour.
int64_t dividirAoPar(int64_t valor, int64_t divisor);
// The amount in whole cents, a half cent going to the even cent.
int64_t centavos(const Currency& valor);
// The amount rounded to cents, halves to the even cent.
Currency arredondarCentavos(const Currency& valor);

// The quantity raised by thousandths until the item's amount cut to cents
// equals the amount rounded to cents.
double ajustarQuantidade(double quantidade, const Currency& precoUnitario);
// The quantity a dispensing is sold with: of the three-decimal quantities
// the printer, set to round, charges the pump's total for at that price,
// the nearest to the litres dispensed. A price too large for any of them
// gives the one charged nearest the total.
double quantidadeDoAbastecimento(double litros, const Currency& preco, const Currency& total);
// The quantity the printer charges an item of that quantity at that price:
// the quantity adjusted (a pump's item as the till chose it), at the
// thousandths goods are sent with, or for a service the whole number it is
// sent with (halves away from zero: 2,5 as 3). A quantity the printer
// charged comes back as it is.
double quantidadeCobrada(double quantidade, const Currency& precoUnitario, int tipoDoProduto,
                         bool vendidoNaBomba = false);
// An item's amount: the quantity times the price, worked out exactly and
// rounded once to the cent, halves to the even cent.
Currency valorDoItem(double quantidade, const Currency& preco);
// Whether the item's quantity fits the sale command's pattern, "0000.000"
// for goods and "0000" for services, once rounded to it: 9.999,999 and
// 9.999 at most. A larger one would reach the printer with more digits than
// its field, and single precision, which stores it, keeps these as printed.
bool quantidadeCabeNoPadrao(const Currency& quantidade, int tipoDoProduto);

// The reply read as a whole number: blanks around it allowed, a zero byte
// ends it; raises 13 when it holds no number and 6 outside minimo..maximo.
int64_t lerInteiro(const QByteArray& resposta, int64_t minimo, int64_t maximo);
// The number at the start of a text (leading blanks skipped; 0 when none);
// raises 6 outside minimo..maximo.
int64_t numeroInicial(const QByteArray& texto, int64_t minimo, int64_t maximo);
// A reply of cents as money.
Currency lerCentavos(const QByteArray& resposta);
// Day, month and two-digit year (and hours, minutes, seconds) as the printer
// writes them, the year read around the station's clock
// (AnoDeDoisDigitos::completo); raises 13 when they form no date.
QDateTime lerData(const QByteArray& ddmmaa);
QDateTime lerDataHora(const QByteArray& ddmmaa, const QByteArray& hhmmss);

}  // namespace TextosECF
