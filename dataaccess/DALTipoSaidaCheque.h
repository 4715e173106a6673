#pragma once

#include "DAL.h"
#include "VOTipoSaidaCheque.h"

// The ways outgoing cheques leave the business, shared by every user company.
class DALTipoSaidaCheque : public DAL<VOTipoSaidaCheque> {
public:
    DALTipoSaidaCheque();
};
