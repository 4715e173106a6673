#pragma once

#include "DAL.h"
#include "VOCartao.h"

#include <memory>

// The agreement cards a user company issues for its customers; the card
// code is the caller's. A card's pending sales are its credit sales by card
// (sale kind 11) on coupons not yet invoiced that the card system has not
// approved (0; Null is not pending); both queries bracket the connection
// themselves.
class DALCartao : public DAL<VOCartao> {
public:
    DALCartao();
    ~DALCartao() override;

    // Counted in 32 bits: a card may hold more than 32 767 pending sales.
    int32_t QuantidadeDePendencias();
    // The pending sales' rows of VendaCartaoPorCupomFiscal, detached from the
    // connection; held by the object until the next call closes them.
    db::Recordset& rsPendencias();

private:
    QString sqlPendencias(const QString& selecao) const;

    std::unique_ptr<db::Recordset> m_pendencias;
};
