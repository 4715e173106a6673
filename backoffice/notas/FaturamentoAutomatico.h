#pragma once

#include "BillingWizard.h"

// The billing, in one run, of the pending credit sales of the chosen
// customers up to a date: one receivable per customer line (and its
// invoice when the settings ask), then the two reports of the billed
// coupons, the bank slips and the invoices of the run.
class FaturamentoAutomatico : public BillingWizard {
    Q_OBJECT

public:
    explicit FaturamentoAutomatico(QWidget* pai = nullptr);

protected:
    bool Form_Load() override;
    QString cabecalho(int pagina) const override;
    void faturar() override;

private:
    void construirPaginas0e1();
    void cmdBuscarDadosPersistidos_Click();
    void mostrarRelatorio(bool porCartao);
};
