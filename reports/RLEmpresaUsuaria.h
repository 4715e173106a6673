#pragma once

#include "RelatorioBase.h"

#include <QDateTime>

// The company's reports over a period; here its fuelling reports: the
// attendants' productivity, the litres and value per day and product, per
// product and day, and per day and product inside a daily time window.
class RLEmpresaUsuaria : public RelatorioBase {
public:
    RLEmpresaUsuaria();

    void RelatorioProdutividadeAbastecimento(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioAbastecimentoAgrupadosPorDia(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioAbastecimentoAgrupadosPorProduto(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioAbastecimentoPorPeriodoEHorarioDeAbastecimento(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                                                 const QDateTime& Hr_Inicial,
                                                                 const QDateTime& Hr_Final);
};
