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

    // Snapshots detached from the connection, readable after it closes.
    // The shift's live coupons of sales settled at once (20 to 29) with a
    // total whose receipts, through their links from any shift, do not add
    // up to it (SomaVl_Recebimento, Null without any); the text is the
    // caller's and stays as it is.
    db::Recordset Rs_RecebimentosETroco(QString& Ds_Resultado);
    // The shift's live coupons in issue order.
    db::Recordset Rs_CuponsFiscais();
    // Per nozzle with fuellings and a product: the litres it ever sold and
    // its last totaliser readings.
    db::Recordset Rs_VolumeCombustiveisVendidos();
    // The shift's receipts of the cash type (5), of any company.
    Currency ValorRecebimentosEmDinheiro();
    // The shift's divergences of type 2, other cash receipts.
    Currency ValorOutrosRecebimentosEmDinheiro();

private:
    void VerificarEExcluirRecebimentoSemCupomCorrespondente();
    void CalcularVendas();
    // The sum a statement's first column gives; 0 for no row or Null.
    Currency somar(const char* membro, const QString& sql);
};
