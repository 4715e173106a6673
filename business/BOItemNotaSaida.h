#pragma once

#include "BO.h"
#include "DALItemNotaSaida.h"
#include "VOItemNotaSaida.h"

// One item of an outgoing invoice, numbered by the caller within the
// invoice's key.
class BOItemNotaSaida : public BO<VOItemNotaSaida, DALItemNotaSaida> {
public:
    BOItemNotaSaida();
};
