#pragma once

#include "DAL.h"
#include "DALPlanoEmNiveis.h"
#include "VOContaContabil.h"

// A user company's chart of accounts; the caller gives the account's code.
class DALContaContabil : public DAL<VOContaContabil, DALPlanoEmNiveis> {
public:
    DALContaContabil();
};
