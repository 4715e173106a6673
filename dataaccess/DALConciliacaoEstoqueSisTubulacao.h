#pragma once

#include "DAL.h"
#include "DALConciliacaoBase.h"
#include "VOConciliacaoEstoqueSisTubulacao.h"

// The difference between measured and system stock of each pipe system at
// the moment a reconciliation was concluded.
class DALConciliacaoEstoqueSisTubulacao : public DAL<VOConciliacaoEstoqueSisTubulacao, DALConciliacaoBase> {
public:
    DALConciliacaoEstoqueSisTubulacao();
};
