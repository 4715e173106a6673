#pragma once

#include "DAL.h"
#include "VOTipoCartao.h"

// The kinds of agreement card, shared by every user company; the code is
// the caller's.
class DALTipoCartao : public DAL<VOTipoCartao> {
public:
    DALTipoCartao();
};
