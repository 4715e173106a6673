#pragma once

#include "BO.h"
#include "DALBanco.h"
#include "VOBanco.h"

// A bank: the family's members with no rule of its own.
class BOBanco : public BO<VOBanco, DALBanco> {
public:
    BOBanco();
};
