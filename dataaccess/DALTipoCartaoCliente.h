#pragma once

#include "DAL.h"
#include "VOTipoCartaoCliente.h"

// The customer a card type is configured for, keyed by the card type alone.
class DALTipoCartaoCliente : public DAL<VOTipoCartaoCliente> {
public:
    DALTipoCartaoCliente();
};
