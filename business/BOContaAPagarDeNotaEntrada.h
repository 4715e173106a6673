#pragma once

#include "BO.h"
#include "DALContaAPagarDeNotaEntrada.h"
#include "VOContaAPagarDeNotaEntrada.h"

// The purchase invoice that raised a payable: the family's members with no
// rule of its own; the data access alone refuses an incomplete key.
class BOContaAPagarDeNotaEntrada : public BO<VOContaAPagarDeNotaEntrada, DALContaAPagarDeNotaEntrada> {
public:
    BOContaAPagarDeNotaEntrada();
};
