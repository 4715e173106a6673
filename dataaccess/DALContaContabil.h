#pragma once

#include "DAL.h"
#include "VOContaContabil.h"

// A user company's chart of accounts; the caller gives the account's code.
class DALContaContabil : public DAL<VOContaContabil> {
public:
    DALContaContabil();

    // The accounts of the record's company in the chart's order (level 1,
    // then 2, then 3, an absent level before every code), only those under
    // the record's Cd_Nivel1 when it is not 0; open on the shared connection
    // the caller opened. 0x80040201 without a company.
    db::Recordset rsContas();
    // The names of the record's level-1, level-2 and level-3 accounts of the
    // system record's company, trimmed and joined by " . "; a level without
    // a row adds nothing. A failure passes up with " . " and the member
    // appended to its source; the connection stays as it was.
    QString DescricaoNiveisConta();
};
