#pragma once

#include "DAL.h"
#include "VOPessoa.h"

// The person rows every user company shares. A person is read by its code
// or, with no code, by its CPF or CNPJ as stored.
class DALPessoa : public DAL<VOPessoa> {
public:
    DALPessoa();
};
