#pragma once

#include "DAL.h"
#include "VOContaAReceber.h"

// The receivables of a user company; the receivable's code is generated.
// A billing receivable (Ic_EFechamento) is deleted with its billing undone:
// its coupons back to pending and its invoice cancelled.
class DALContaAReceber : public DAL<VOContaAReceber> {
public:
    DALContaAReceber();

    // Reads the stored row first, so the stored flag decides; the coupons,
    // the invoice and the row go as one unit in a transaction of its own
    // label, joining the caller's.
    void Excluir() override;
    // The coupons billed on the record's receivable back to pending, without
    // receivable, billing date or employee; true however many.
    bool MudarCupomFaturadoParaPendente();
    // Cancels the invoice that bills the record's receivable; true also when
    // there is none.
    bool ExluirNotaDeFaturamento();
    // The record as one INSERT statement of every column, codes of 0 as Null
    // where a code names a row, texts cut to their widths, dates as dates.
    void Incluir() override;
    // The receipts of the record's receivable with their cashier's name
    // (Null without a shift), of any company, each in its own company's
    // shift; detached.
    db::Recordset RecebimentosRs();

    // The statement Incluir runs.
    QString instrucaoInsert() const;

    // The points of the test build the delete of a billing passes.
    static constexpr const char* pontoCuponsPendentes = "cupons-de-volta-a-pendentes";
    static constexpr const char* pontoNotaCancelada = "nota-de-faturamento-cancelada";
};
