#pragma once

#include "DAL.h"
#include "VOBomba.h"

// The nozzles of the user company, found by their number or, without one,
// by their logical address on the automation box; no generated key.
class DALBomba : public DAL<VOBomba> {
public:
    DALBomba();
};
