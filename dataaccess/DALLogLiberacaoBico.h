#pragma once

#include "DAL.h"
#include "VOLogLiberacaoBico.h"

// The log of nozzle releases, numbered within the company by the general
// sequencer (No_Liberacao is the generated key; this class never works it
// out). The release number alone makes the key present: a company of 0 goes
// into the statement as 0 and finds no row. A release is written by one
// explicit INSERT carrying every value as the record holds it: the company
// is not replaced by the user company, a cash shift of 0 goes as Null (which
// the table refuses) and an empty vehicle as Null.
class DALLogLiberacaoBico : public DAL<VOLogLiberacaoBico> {
public:
    DALLogLiberacaoBico();

    void Incluir() override;

private:
    QString instrucaoInsert() const;
};
