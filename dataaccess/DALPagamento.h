#pragma once

#include "DAL.h"
#include "VOPagamento.h"

// The payments of a company; the number comes from the general sequencer.
// Deleting a payment that a link still names is the database's refusal.
class DALPagamento : public DAL<VOPagamento> {
public:
    DALPagamento();
};
