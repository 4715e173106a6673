#pragma once

#include "DAL.h"
#include "VOFuncao.h"

// The job functions of the staff register; the caller gives the code.
class DALFuncao : public DAL<VOFuncao> {
public:
    DALFuncao();
};
