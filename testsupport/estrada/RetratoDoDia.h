#pragma once

#include <QMap>
#include <QStringList>
#include <utility>

class BOSistema;

namespace teste {

// What a day closing and a fuel book leave in a station's books, whole
// tables as text (each row one line, its columns named, the lines sorted):
// the day records, the company row with its last closed day, the result
// postings and their month totals, the stock ledger, the fuel-book pages
// and the pipe systems with their pending differences and day stock, and
// the purchase invoices with their items, discharges and bills. Two
// pictures of the same day made by different runs differ only in the keys
// the runs generated, which are left out: a posting's number and a stock
// entry's code (and, of a billing, the clock's stamps).
class RetratoDoDia {
public:
    // Read from the database the system record reaches.
    static RetratoDoDia tirar(BOSistema& sistema);
    // A selective billing's books pictured instead: the receivables, the
    // coupons with their marks, the invoices and their items, the counters
    // and the customers.
    static RetratoDoDia tirarDoFaturamento(BOSistema& sistema);

    // One line per row on one side only, named by its table and side; none
    // when the pictures agree.
    QStringList diferencas(const RetratoDoDia& referencia) const;

private:
    explicit RetratoDoDia(QMap<QString, QStringList> linhas)
        : m_linhas(std::move(linhas))
    {
    }

    QMap<QString, QStringList> m_linhas;  // by table
};

}  // namespace teste
