#pragma once

#include "DAL.h"
#include "VOVendaCartaoPorCupomFiscal.h"

// The agreement-card sale of a coupon, one row per coupon and card of a
// registered coupon and card, addressed by the coupon's key or by the card's
// (user company, card type, card).
class DALVendaCartaoPorCupomFiscal : public DAL<VOVendaCartaoPorCupomFiscal> {
public:
    DALVendaCartaoPorCupomFiscal();
};
