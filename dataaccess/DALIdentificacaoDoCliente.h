#pragma once

#include "DAL.h"
#include "VOIdentificacaoDoCliente.h"

// The registered meanings of a customer's extra-field values, one row per
// customer and value.
class DALIdentificacaoDoCliente : public DAL<VOIdentificacaoDoCliente> {
public:
    DALIdentificacaoDoCliente();
};
