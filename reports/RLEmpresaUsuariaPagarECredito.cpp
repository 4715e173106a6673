/*
 * Prints the pending and paid payables and the credit coupons not yet invoiced, each by one call
 * to daEmpresa with its layout, command, values and title.
 */
#include "RLEmpresaUsuaria.h"

#include "Layouts.h"
#include "TituloDoPeriodo.h"
#include "Variant.h"

namespace {

// A payable no payment has reduced yet.
constexpr int SituacaoEmAberto = 1;

}  // namespace

void RLEmpresaUsuaria::RelatorioContasAPagarPendentes()
{
    // daEmpresa puts the company key in front, so the command receives {company, 1}.
    daEmpresa("RelatorioContasAPagarPendentes", RelContaAPagar2, "ContaAPagar2_Grouping", {SituacaoEmAberto},
              QStringLiteral("CONTAS A PAGAR PENDENTES"));
}

void RLEmpresaUsuaria::RelatorioContasAPagarPendentesPorPeriodo(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    // The command receives {company, 1, start, end}: the status comes before the dates, and the
    // title repeats the dates alone.
    daEmpresa("RelatorioContasAPagarPendentesPorPeriodo", RelContaAPagar4, "ContaAPagar4_Grouping",
              {SituacaoEmAberto, Dt_Inicial, Dt_Final},
              tituloDoPeriodo("CONTAS A PAGAR PENDENTES - VENCIMENTO ENTRE ", Dt_Inicial, Dt_Final));
}

void RLEmpresaUsuaria::RelatorioContasAPagarPagasNoPeriodo(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    // No status is sent; the company and the two dates are all the command receives.
    daEmpresa("RelatorioContasAPagarPagasNoPeriodo", RelContaAPagar5, "ContaAPagar5_Grouping", {Dt_Inicial, Dt_Final},
              tituloDoPeriodo("PAGAMENTO DE CONTAS A PAGAR - ENTRE ", Dt_Inicial, Dt_Final));
}

void RLEmpresaUsuaria::RelatorioCuponsACreditoNaoFaturado()
{
    daEmpresa("RelatorioCuponsACreditoNaoFaturado", RelCupomFiscal16, "CupomFiscal16_Grouping", {},
              QStringLiteral("CUPONS A CRÉDITO NÃO FATURADO - SINTÉTICO"));
}

void RLEmpresaUsuaria::RelatorioCuponsACreditoNaoFaturadoAnalitico()
{
    daEmpresa("RelatorioCuponsACreditoNaoFaturadoAnalitico", RelCupomFiscal21, "CupomFiscal21_Grouping", {},
              QStringLiteral("CUPONS A CRÉDITO NÃO FATURADO - ANALÍTICO"));
}
