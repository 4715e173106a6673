#pragma once

#include "BO.h"
#include "DALIdentificacaoDoCliente.h"
#include "VOIdentificacaoDoCliente.h"

// A registered value of a customer's extra field and what it identifies.
class BOIdentificacaoDoCliente : public BO<VOIdentificacaoDoCliente, DALIdentificacaoDoCliente> {
public:
    BOIdentificacaoDoCliente();
};
