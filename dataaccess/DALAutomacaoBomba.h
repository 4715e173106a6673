#pragma once

#include "DAL.h"
#include "VOAutomacaoBomba.h"

// The pump-automation settings: one row per user company, keyed by the
// company alone.
class DALAutomacaoBomba : public DAL<VOAutomacaoBomba> {
public:
    DALAutomacaoBomba();

    // The record's box counter alone, into its company's row, in one
    // statement on the caller's open connection; false when there is no row.
    bool GravarContador();
};
