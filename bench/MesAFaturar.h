#pragma once

#include <QDate>
#include <QString>

namespace db {
class Connection;
}

// A month of the bench station whose credit sales all wait to be billed:
// 400 coupons a day sold by plate to 300 customers (each customer's on one
// day, ten customers a day) and to the fleet customer (every 30th coupon of
// the month, 400 in all), closed on their day and due 20 days after, none
// on a receivable. The customers are billed through portfolio 1, paid
// through it, their invoices sent by mode 1. With the
// station's invoice codes, so that an invoice can be typed on that month.
class MesAFaturar {
public:
    static constexpr int32_t clienteDaFrota = 600;

    // The station's registers and the month of `dias` days up to today, on
    // an open connection whose tables exist.
    static void escrever(db::Connection& conexao, int dias);
    // Every coupon pending again with its own dates, no receivable and the
    // receivables numbered from the start: what a billing run found.
    static void desfazerFaturamento(db::Connection& conexao);
    // What a billing left, row by row: the receivables' range, each
    // receivable and each credit coupon's mark with the receivable it is on
    // (the columns that do not hold the time of the run).
    static QString faturado(db::Connection& conexao);
    // The credit coupons on no receivable.
    static int pendentes(db::Connection& conexao);
    // Whether two paths left the same, each having run; the first row
    // where they part printed otherwise.
    static bool concordam(const QString& um, const QString& outro);
};
