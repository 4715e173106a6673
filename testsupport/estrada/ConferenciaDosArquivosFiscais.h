#pragma once

#include "RegistroFiscalLido.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace teste {

class EstacaoDaEstrada;

// A period's fiscal files, read back by the test's own reader, against the
// database, one line per difference. Whatever the period holds is checked,
// so that a period without purchases passes and one with them is read.

// Sintegra's records 10 and 11: the company's documents, name and address
// as the database holds them, each filled in, the CNPJ's check digits and
// the state registration valid for its state; the contact the office's
// user, who exports.
QStringList divergenciasDaEmpresa(EstacaoDaEstrada& estacao, const QList<RegistroFiscalLido>& registros);
// Sintegra: records 10 and 11 as above; each printer day's reduction Z in 60M (day, first and last
// coupon, gross sale) and its totalisers in 60A; the coupon items of goods
// of the period by product in 60R; every purchase invoice delivered in the period
// in 50 (number, total) and its items in 54 (quantity, value); a record 75
// for every product the file names, and only for those.
QStringList divergenciasDoSintegra(EstacaoDaEstrada& estacao, const QList<RegistroFiscalLido>& registros,
                                   const QDate& inicio, const QDate& fim);
// GAM: each day's fuel received in 88C (dated by its invoice's 88D) equal
// to that day's receipts in the fuel book; 88E and 88Q once per fuel, 88Q
// at the last day with the fuel's stock-card figures.
QStringList divergenciasDoGam(EstacaoDaEstrada& estacao, const QList<RegistroFiscalLido>& registros,
                              const QDate& inicio, const QDate& fim);

// The records of that type, in file order.
QList<RegistroFiscalLido> doTipo(const QList<RegistroFiscalLido>& registros, const char* tipo);
// A sum of the database, in cents, or thousandths (0 when nothing is summed).
double numeroDe(EstacaoDaEstrada& estacao, const QString& sql);
int64_t centavosDe(EstacaoDaEstrada& estacao, const QString& sql);
int64_t milesimosDe(EstacaoDaEstrada& estacao, const QString& sql);
// A condition on that date column: the days from inicio to fim.
QString periodoSql(const QDate& inicio, const QDate& fim, const char* coluna);

}  // namespace teste
