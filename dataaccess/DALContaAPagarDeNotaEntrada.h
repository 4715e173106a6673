#pragma once

#include "DAL.h"
#include "VOContaAPagarDeNotaEntrada.h"

// The purchase invoice that raised a bill: written by the whole key, read
// also by the bill alone.
class DALContaAPagarDeNotaEntrada : public DAL<VOContaAPagarDeNotaEntrada> {
public:
    DALContaAPagarDeNotaEntrada();
};
