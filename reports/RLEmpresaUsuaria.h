#pragma once

#include "RelatorioBase.h"

#include <QDateTime>

// The company's reports: its fuelling reports over a period (the attendants'
// productivity, the litres and value per day and product, per product and
// day, and per day and product inside a daily time window) and the
// stock-count sheet of a reference day.
class RLEmpresaUsuaria : public RelatorioBase {
public:
    RLEmpresaUsuaria();

    // The fuellings of a period (commands and layouts of their own files).
    void RelatorioProdutividadeAbastecimento(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioAbastecimentoAgrupadosPorDia(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioAbastecimentoAgrupadosPorProduto(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    void RelatorioAbastecimentoPorPeriodoEHorarioDeAbastecimento(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final,
                                                                 const QDateTime& Hr_Inicial,
                                                                 const QDateTime& Hr_Final);

    // Titled with the sheet's path and, when narrower than every product,
    // the product range; the group range never shows.
    void RelatorioInventarioEstoque(const QDateTime& Dt_Referencia, int32_t Cd_ProdutoInicial, int32_t Cd_ProdutoFinal,
                                    int32_t Cd_GrupoProdutoInicial, int32_t Cd_GrupoProdutoFinal,
                                    const QString& Ds_CaminhoArquivoExcel);
};
