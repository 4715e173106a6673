#pragma once

#include "RelatorioBase.h"

#include <QDateTime>

class BOFornecedor;

// One supplier: its purchase invoices and its current account over a
// period, its payables with nothing paid and those settled.
class RLFornecedor : public RelatorioBase {
public:
    RLFornecedor();

    void RelatorioNotasFiscaisEntradaPeriodo(BOFornecedor& ObBOFornecedor, const QDateTime& Dt_Inicial,
                                             const QDateTime& Dt_Final);
    void RelatorioContaCorrente(BOFornecedor& ObBOFornecedor, const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioContaAPagarPendentes(BOFornecedor& ObBOFornecedor);
    void RelatorioContaAPagarLiquidadas(BOFornecedor& ObBOFornecedor);

private:
    void contasAPagar(BOFornecedor& fornecedor, uint8_t No_Situacao, const QString& titulo);
};
