#pragma once

#include "DAL.h"
#include "DALPlanoEmNiveis.h"
#include "VOContaDRE.h"

// A user company's income-statement chart; the caller gives the account's
// code. The record's expense links have no column.
class DALContaDRE : public DAL<VOContaDRE, DALPlanoEmNiveis> {
public:
    DALContaDRE();

    // The names of the record's level-1, level-2 and level-3 accounts of the
    // system record's company, joined by " . ": a level without a row adds
    // nothing, a Null name an empty one.
    QString DescricaoNiveisConta();
};
