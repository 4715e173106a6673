#pragma once

#include "BO.h"
#include "DALPessoa.h"
#include "VOPessoa.h"

// The person record that customers, suppliers, employees and the user
// company share, read by its code or by its CPF or CNPJ.
class BOPessoa : public BO<VOPessoa, DALPessoa> {
public:
    BOPessoa();
};
