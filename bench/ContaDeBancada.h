#pragma once

#include "BOSistema.h"
#include "BancoDeTeste.h"

#include <QDateTime>
#include <cstdint>

class Currency;
namespace db {
class Connection;
}

// A new database on the engine the tests use (VEXO_TEST_BD) with user
// company 1, closed up to 29/02/2024, and its account 500 (bank 341,
// agency 10) holding `entradas` + 1 entries of type 3 over March 2024:
// entry 1 on the 1st, the others spread over the month, every third
// unreconciled. The balances are left as written (0).
class ContaDeBancada {
public:
    explicit ContaDeBancada(int entradas);

    static QDateTime dia(int d);
    // Entry i's amount: whole reais from -3 to +9, some of each sign.
    static Currency valor(int i);

    db::Connection& conexao() const;
    // Every balance of the account from one window sum, reconciled entries
    // first, in balance order.
    void janela() const;
    // The balances entry by entry in entry order, folded into one number.
    uint64_t saldos() const;

    teste::BancoDeTeste banco;
    BOSistema sistema;
};
