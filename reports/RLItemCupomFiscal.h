#pragma once

#include "RelatorioBase.h"

#include <QDateTime>

// The sales of a period by product group or nature and tax situation,
// over the period or day by day.
class RLItemCupomFiscal : public RelatorioBase {
public:
    RLItemCupomFiscal();

#define VEXO_DO_PERIODO(membro) void membro(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final);
    VEXO_DO_PERIODO(RelatorioDeVendasAgrupadosPorGrupoProdutoAgrupadoPorDia)
    VEXO_DO_PERIODO(RelatorioDeVendasAgrupadosPorGrupoProduto)
    VEXO_DO_PERIODO(RelatorioDeVendasAgrupadosPorNaturezaProdutoAgrupadoPorDia)
    VEXO_DO_PERIODO(RelatorioDeVendasAgrupadosPorNaturezaProduto)
#undef VEXO_DO_PERIODO
};
