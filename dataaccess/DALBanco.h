#pragma once

#include "DAL.h"
#include "VOBanco.h"

// The banks, under the code the user gives.
class DALBanco : public DAL<VOBanco> {
public:
    DALBanco();
};
