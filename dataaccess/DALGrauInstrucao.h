#pragma once

#include "DAL.h"
#include "VOGrauInstrucao.h"

// The schooling levels; the caller gives the code.
class DALGrauInstrucao : public DAL<VOGrauInstrucao> {
public:
    DALGrauInstrucao();
};
