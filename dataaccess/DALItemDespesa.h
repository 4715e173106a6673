#pragma once

#include "DAL.h"
#include "VOItemDespesa.h"

// The items of an expense, found by the expense's sequence code and the
// item's number whatever company they belong to; the caller numbers them.
class DALItemDespesa : public DAL<VOItemDespesa> {
public:
    DALItemDespesa();

    // One INSERT of the six columns as the record holds them: codes as
    // written (0 included), the history cut to 200 characters, the amount
    // rounded to two decimals. A duplicate key is the database's refusal.
    void Incluir() override;

private:
    QString instrucaoInsert();
};
