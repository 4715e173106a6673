/*
 * Declares the per-shift reports as one class in which the members share a single signature,
 * written once in a macro and stamped out by name. The parameters are references, so the forward
 * declarations below are enough here and a source file that uses the objects includes their
 * headers itself.
 */
#pragma once

#include "RelatorioBase.h"

class BOCaixa;
class BOEmpresaUsuaria;
class BOFuncionario;

// The listings of one cash shift: sales, receipts, fuellings, audits and the
// summary. Every member takes the system object, the user company, the
// shift's cashier and the shift.
class RLCaixa : public RelatorioBase {
public:
    RLCaixa();

// Expands to one void declaration. A change to the parameter list here reaches every report
// declared below, so their definitions and callers must change with it.
#define VEXO_RELATORIO_DO_CAIXA(membro)                                                                      \
    void membro(BOSistema& ObBOSistema, BOEmpresaUsuaria& ObBOEmpresaUsuaria, BOFuncionario& ObBOFuncionario, \
                BOCaixa& ObBOCaixa);
    // A new report of the shift needs one line here and a definition with the same four
    // parameters.
    VEXO_RELATORIO_DO_CAIXA(RelatorioCombustiveisVendidosSintetico)
    VEXO_RELATORIO_DO_CAIXA(RelatorioCombustiveisVendidoAgrupadoPorProduto)
    VEXO_RELATORIO_DO_CAIXA(RelatorioProdutosVendidosSintetico)
    VEXO_RELATORIO_DO_CAIXA(RelatorioServicosVendidosSintetico)
    VEXO_RELATORIO_DO_CAIXA(RelatorioVendasACreditoAnalitico)
    VEXO_RELATORIO_DO_CAIXA(RelatorioRecebimentosAnalitico)
    VEXO_RELATORIO_DO_CAIXA(RelatorioRecebimentosSintetico)
    VEXO_RELATORIO_DO_CAIXA(RelatorioContasRecebidasAnalitico)
    VEXO_RELATORIO_DO_CAIXA(RelatorioRecebimentosPorCupom)
    VEXO_RELATORIO_DO_CAIXA(RelatorioCombustiveisPendentesSintetico)
    VEXO_RELATORIO_DO_CAIXA(RelatorioAbastecimentosPendente)
    VEXO_RELATORIO_DO_CAIXA(RelatorioAbastecimentosBaixado)
    VEXO_RELATORIO_DO_CAIXA(RelatorioDosDescontos)
    VEXO_RELATORIO_DO_CAIXA(RelatorioRecebimentosComMaisQueUmItemVendido)
    VEXO_RELATORIO_DO_CAIXA(ChequesRecebidosComRestricoes)
    VEXO_RELATORIO_DO_CAIXA(ResumoCaixa)
#undef VEXO_RELATORIO_DO_CAIXA
};
