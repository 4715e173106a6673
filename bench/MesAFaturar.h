#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// A month of the bench station whose credit sales all wait to be billed:
// 400 coupons a day sold by plate to 300 customers (each customer's on one
// day, ten customers a day) and to the fleet customer (every 30th coupon of
// the month, 400 in all), closed on their day and due 20 days after, none
// on a receivable. The customers are billed through portfolio 1, paid
// through it, each billing issuing the invoice of the coupons' items, of the
// station's sale type.
class MesAFaturar {
public:
    static constexpr int32_t clienteDaFrota = 600;

    // The station's registers and the month of `dias` days up to today, on
    // an open connection whose tables exist.
    static void escrever(db::Connection& conexao, int dias);
    // What the office sets up before billing: the customers' portfolio and
    // invoice mode, the products' nature, the company's billing invoice type.
    static void prepararNoPosto(db::Connection& conexao);
    // Every coupon pending again with its own dates, no receivable and the
    // receivables numbered from the start: what a billing run found.
    static void desfazerFaturamento(db::Connection& conexao);
    // What a billing left, row by row: the receivables' range, each
    // receivable and each credit coupon's mark with the receivable it is on
    // (the columns that do not hold the time of the run).
    static QString faturado(db::Connection& conexao);
    // What a billing's invoices left, row by row: their numbers' range and
    // counters, each header and its items keyed by the receivable's customer
    // and due date (the columns that do not hold the time of the run).
    static QString notas(db::Connection& conexao);
    // Where the invoices part from their receivables' coupons, one line per
    // difference: a receivable without exactly one invoice, a line of a
    // product and price whose value is not what its coupons sold, a header
    // whose totals are not its lines' and its receivable's debit.
    static QStringList divergenciasDasNotas(db::Connection& conexao);
    // The customers' credit coupons on no receivable.
    static int pendentes(db::Connection& conexao);
    // Whether two paths left the same, each having run; the first row
    // where they part printed otherwise.
    static bool concordam(const QString& um, const QString& outro);
};
