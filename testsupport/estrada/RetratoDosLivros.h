#pragma once

#include <QMap>
#include <QStringList>
#include <utility>

namespace teste {

class EstacaoDaEstrada;

// A station's month as its books' figures, each as text lines sorted by
// book: each fuel's book page a day, the day records, the result postings
// by account and day, the stock ledger, the coupons by day, sale type and
// customer and their items by day and product, each receivable by its
// customer and its coupons' closing date, each invoice by its customer,
// the purchases and the payables by supplier. People and products go by
// document number and name, not by the codes a run gives them, and no
// figure is the run's clock (an hour, a posting stamp): two runs of the
// same month from the same database picture alike.
class RetratoDosLivros {
public:
    static RetratoDosLivros tirar(EstacaoDaEstrada& estacao);

    // One line per row on one side only, named by its book and side; none
    // when the pictures agree.
    QStringList diferencas(const RetratoDosLivros& referencia) const;

private:
    explicit RetratoDosLivros(QMap<QString, QStringList> linhas)
        : m_linhas(std::move(linhas))
    {
    }

    QMap<QString, QStringList> m_linhas;  // by book
};

}  // namespace teste
