#pragma once

#include "BO.h"
#include "DALRecebimento.h"
#include "VORecebimento.h"

// One payment received in a cashier's shift; the sale screen works on the
// coupon's receipt object, whose messages reach the screen through the coupon.
class BORecebimento : public BO<VORecebimento, DALRecebimento> {
public:
    BORecebimento();

    // The receipt with its generated number and, when it pays a sale and is
    // no cash supply, its link to the coupon it pays.
    void Incluir() override;
    // As Incluir; true once the receipt is stored.
    bool Incluir(bool Ic_ImportandoDados);

private:
    bool pagaCupom() const;
};
