#pragma once

#include "DALBase.h"

namespace db {
class Recordset;
}

// The family member of a company's chart in three levels (a level the
// account does not use is Null): its accounts in the chart's order.
class DALPlanoEmNiveis : public DALBase {
public:
    // The accounts of the record's company (only those under its Cd_Nivel1
    // when that is not 0) by level 1, then 2, then 3, an absent level before
    // every code; open on the shared connection the caller opened.
    // 0x80040201 without a company, the record untouched.
    db::Recordset rsContas();

protected:
    using DALBase::DALBase;
};
