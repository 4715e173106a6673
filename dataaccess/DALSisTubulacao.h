#pragma once

#include "DAL.h"
#include "VOSisTubulacao.h"

// The pipe systems of the user company, by company and number.
class DALSisTubulacao : public DAL<VOSisTubulacao> {
public:
    DALSisTubulacao();
};
