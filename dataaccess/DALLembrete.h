#pragma once

#include "DAL.h"
#include "VOLembrete.h"

// A user company's reminders, keyed by the company and the reminder's code,
// which the caller gives.
class DALLembrete : public DAL<VOLembrete> {
public:
    DALLembrete();

protected:
    QString origemDaInclusao() const override;
};
