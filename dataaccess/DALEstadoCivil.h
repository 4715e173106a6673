#pragma once

#include "DAL.h"
#include "VOEstadoCivil.h"

// The marital states; the caller gives the code.
class DALEstadoCivil : public DAL<VOEstadoCivil> {
public:
    DALEstadoCivil();
};
