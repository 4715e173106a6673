#pragma once

#include "DAL.h"
#include "VOPagamentoPorCaixa.h"

// The cash-book entry a payment was made through, found by the payment or
// else by the entry. An update reads the stored link first and writes it
// back, so it never changes a link; the insert is a statement of its own,
// the codes written as the record holds them (0 included).
class DALPagamentoPorCaixa : public DAL<VOPagamentoPorCaixa> {
public:
    DALPagamentoPorCaixa();

    void Incluir() override;

private:
    QString instrucaoInsert() const;
};
