#pragma once

#include "DAL.h"
#include "VOLanContaContabilConsolidado.h"

// An account's result of one month with its results of the twelve months
// before, per company, account, year and month.
class DALLanContaContabilConsolidado : public DAL<VOLanContaContabilConsolidado> {
public:
    DALLanContaContabilConsolidado();

    // Deletes every account's row of that year and month of the system
    // record's company; a year or month of 0 resets the record and raises
    // 0x80040201.
    void ExcluirTodosMesAno(int32_t No_Ano, int32_t No_Mes);
    // Whether the record's row exists; 0x80040201 without the four key
    // values, the record left as it was either way.
    bool Existe() override;
    // Inserts the record by the statement of instrucaoInsert: a company or
    // account of 0 is written as 0, nothing is read back.
    void Incluir() override;
    // The INSERT of the record's seventeen columns, the amounts to three
    // decimals.
    QString instrucaoInsert();
};
