#pragma once

#include "BO.h"
#include "DALNotaSaida.h"
#include "VONotaSaida.h"

// An invoice the station issues; read by the coupon that carries it.
class BONotaSaida : public BO<VONotaSaida, DALNotaSaida> {
public:
    BONotaSaida();
};
