#pragma once

#include <QDate>
#include <QDateTime>
#include <cstdint>

namespace db {
class Connection;
}

// The month of the bench station the Sintegra and fuel-tax (GAM) exports
// read (coupons of two printers, the forecourt's dispensings, purchase
// invoices with their carrier, billing invoices, the fuels' ledger with its
// running stock), 31 days from 01/03/2024 (2 at the small size), every day
// closed.
class MesDoSintegra {
public:
    static constexpr int32_t empresa = 1;
    static const QDate primeiro;
    static int dias();
    // The month's day d, counted from 0.
    static QDateTime dia(int d);

    // The tables created on an open connection and the month written.
    static void escrever(db::Connection& conexao);
    // What the two files read beyond a bench station's month, written over
    // it: the coupons' fuel items' tax column, the purchases' shop goods and
    // fuel taxed apart, their carrier, plates and shipping date, the fuels'
    // state codes and the ledger's counter.
    static void prepararNoPosto(db::Connection& conexao);
};
