#pragma once

#include "DAL.h"
#include "VOAbastecimento.h"

// The dispensings of the user company; the code is generated. An update
// without the code finds its row by the nozzle's address and the closing
// totaliser reading.
class DALAbastecimento : public DAL<VOAbastecimento> {
public:
    DALAbastecimento();

    // Exactly one coupon item carries the dispensing's code: true. None:
    // 0x80040660. More than one: the dispensing is marked settled and
    // 0x8004026F raised.
    bool ConferirBaixa();

protected:
    // Inside a transaction the row is read locked, so that two stations
    // settling the same dispensing take turns and the second one sees it
    // settled.
    QString sqlDaChave(const QStringList& chave) const override;
};
