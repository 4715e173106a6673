#pragma once

#include "DAL.h"
#include "VONaturezaProduto.h"

// The product natures, one list for every company; the code is generated.
class DALNaturezaProduto : public DAL<VONaturezaProduto> {
public:
    DALNaturezaProduto();
};
