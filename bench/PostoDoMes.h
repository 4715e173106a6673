#pragma once

#include "BancoDaConstrucaoAnterior.h"

#include <QDate>
#include <cstdint>

namespace db {
class Connection;
}

// The month's one station, which every step of the month's bench takes in
// turn: 30 days of April 2025 (3 at the small size) of the bench station with
// its till (2 fuels, 8 nozzles, 2 pipe systems, 250 dispensings and 400
// coupons a day: 7,500 and 12,000), every shift conferred, each morning's
// reconciliation of the pipe systems in place, the purchases with their
// invoices, and 20 credit coupons a day left to bill to 300 customers (the
// first customer takes every other one), closed on their day. The month is
// written into the earlier build's database, over the columns its layout
// holds: the first step upgrades it.
//
// Each step runs its paths from the station as the steps before it left it
// and hands on what its business calls left (`tomar`).
class PostoDoMes {
public:
    static constexpr int32_t empresa = 1;
    static const QDate primeiroDia;
    static int dias();
    static QDate ultimoDia() { return primeiroDia.addDays(dias() - 1); }

    // The month's rows written, at the earlier build's layout.
    PostoDoMes();
    PostoDoMes(const PostoDoMes&) = delete;
    PostoDoMes& operator=(const PostoDoMes&) = delete;

    // What the office sets up for the steps once the station is upgraded;
    // on PostgreSQL the month's ledger then stands on pages written at the
    // fill factor the upgrade set, as a station's days after it do.
    void prepararOsPassos();

    const teste::BancoDeTeste& banco() const { return m_anterior.banco(); }
    // The next step starts from the station as `deixado` holds it.
    void tomar(const teste::BancoDeTeste& deixado);

private:
    teste::BancoDaConstrucaoAnterior m_anterior;
};
