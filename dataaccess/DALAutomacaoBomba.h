#pragma once

#include "DAL.h"
#include "VOAutomacaoBomba.h"

// The pump-automation settings: one row per user company, keyed by the
// company alone.
class DALAutomacaoBomba : public DAL<VOAutomacaoBomba> {
public:
    DALAutomacaoBomba();
};
