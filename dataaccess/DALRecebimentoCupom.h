#pragma once

#include "DAL.h"
#include "VORecebimentoCupom.h"

// The links between receipts and the fiscal coupons they pay. A link is read
// by its whole key, or else by the receipt alone; it is written and deleted
// by its whole key only.
class DALRecebimentoCupom : public DAL<VORecebimentoCupom> {
public:
    DALRecebimentoCupom();

    // One INSERT of the five columns as the record holds them: every 0 code,
    // the company's too, goes in as Null (no user company stands in for it),
    // and the empty date as that date.
    void Incluir() override;

private:
    QString instrucaoInsert();
};
