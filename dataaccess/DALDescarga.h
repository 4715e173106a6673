#pragma once

#include "DAL.h"
#include "VODescarga.h"

// The fuel a purchase invoice unloaded into each tank, by company, invoice
// entry and tank.
class DALDescarga : public DAL<VODescarga> {
public:
    DALDescarga();
};
