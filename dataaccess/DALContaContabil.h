#pragma once

#include "DAL.h"
#include "DALPlanoEmNiveis.h"
#include "VOContaContabil.h"

// A user company's chart of accounts; the caller gives the account's code.
class DALContaContabil : public DAL<VOContaContabil, DALPlanoEmNiveis> {
public:
    DALContaContabil();

    // The names of the record's level-1, level-2 and level-3 accounts of the
    // system record's company, joined by " . ". A failure passes up with
    // " . " and the member appended to its source; the connection stays as
    // it was.
    QString DescricaoNiveisConta();
};
