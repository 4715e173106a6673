#pragma once

#include "BO.h"
#include "DALCFOP.h"
#include "VOCFOP.h"

// A fiscal operation code, shared by every user company. Every record passes
// Validar: a missing key is the data access's refusal.
class BOCFOP : public BO<VOCFOP, DALCFOP> {
public:
    BOCFOP();
};
