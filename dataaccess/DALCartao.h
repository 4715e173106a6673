#pragma once

#include "DAL.h"
#include "VOCartao.h"

// The agreement cards a user company issues for its customers; the card
// code is the caller's.
class DALCartao : public DAL<VOCartao> {
public:
    DALCartao();
};
