#pragma once

#include "DAL.h"
#include "VOCaixa.h"

class ListaDeCodigos;

// The cashier shifts of a user company; the shift code is generated.
class DALCaixa : public DAL<VOCaixa> {
public:
    DALCaixa();

    // The shifts the condition (a WHERE clause of the caller's, or empty)
    // keeps, by sequence number, shown as "01 - dd/mm/yyyy hh:mm:ss".
    void CarregarComboBox(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {});
    // The same shifts by cashier name, shown as "<name>-SEQ:<number>" with
    // the number whole.
    void CarregarComboBox2(ListaDeCodigos* Ob_ComboBox, const QString& Ds_Condicao = {});

    // Recomputes the shift's totals into the record from the tables (the row
    // is not written), after deleting the shift's sale receipts that pay no
    // coupon. Runs on the caller's connection.
    void CalcularCaixa();

private:
    void VerificarEExcluirRecebimentoSemCupomCorrespondente();
    void CalcularVendas();
    // The sum a statement's first column gives; 0 for no row or Null.
    Currency somar(const char* membro, const QString& sql);
};
