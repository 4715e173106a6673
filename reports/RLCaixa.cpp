/*
 * Defines the listings of one cash shift, each as a single entry that fills a `DoTurno`: layout
 * factory, command, bound values, title and, at times, a flag. One macro turns the entries into
 * methods of the same signature, which run `QuadroDoRelatorio::turno` inside `membro`. The small
 * helpers read the shift and company codes when a method is called, so nothing is kept between
 * calls.
 */
#include "RLCaixa.h"

#include "BOCaixa.h"
#include "BOEmpresaUsuaria.h"
#include "BOFuncionario.h"
#include "BOSistema.h"
#include "FormatoBR.h"
#include "Layouts.h"
#include "QuadroDoRelatorio.h"

namespace {


int32_t codigo(BOCaixa& caixa)
{
    return caixa.ObVO().Cd_Caixa;
}

// Prefix and suffix surround the code with no space added: shift 12 with "RESUMO CAIXA:" gives
// "RESUMO CAIXA:12", so any blank must be part of the texts. They are decoded as UTF-8, which the
// accented titles need.
QString titulo(const char* prefixo, BOCaixa& caixa, const char* sufixo = "")
{
    return QuadroDoRelatorio::tituloDoCaixa(QString::fromUtf8(prefixo), codigo(caixa), QString::fromUtf8(sufixo));
}

// The shift's listings that bind the user company: of the argument, or of
// the system object.
int32_t empresa(BOEmpresaUsuaria& empresa)
{
    return empresa.ObVO().Cd_PessoaUsuaria();
}

}  // namespace

RLCaixa::RLCaixa() : RelatorioBase(QStringLiteral("RLCaixa")) {}

// The entry is variadic because the preprocessor splits a braced list at its commas; `__VA_ARGS__`
// joins the pieces again into one initializer. It expands inside the lambda, so entries can use
// the method's parameter names, and the codes and titles are worked out within `membro`. The cast
// to void keeps the compiler quiet in members that do not use the company argument.
#define VEXO_MEMBRO(nome, ...)                                                                                  \
    void RLCaixa::nome(BOSistema& ObBOSistema, BOEmpresaUsuaria& ObBOEmpresaUsuaria, BOFuncionario& ObBOFuncionario, \
                       BOCaixa& ObBOCaixa)                                                                       \
    {                                                                                                            \
        (void)ObBOEmpresaUsuaria;                                                                                \
        membro(#nome, [&] { QuadroDoRelatorio::turno(ObBOSistema, ObBOFuncionario, ObBOCaixa, __VA_ARGS__); });  \
    }

// Entries follow the field order of `DoTurno`. The inner braces are the command's values, bound by
// position, so their order and types matter: where both are bound, the company comes before the
// shift, and the casts to `uint8_t` choose the type the value is given. A `false` after the title
// is `comTurno`, which leaves out the cashier, opening day and sequence captions; the restricted
// cheques listing writes those three into its title instead. The pending fuels summary takes its
// company from the system object, the other listings that bind one from the argument.
VEXO_MEMBRO(RelatorioCombustiveisVendidosSintetico,
            {RelCaixa5, "Caixa5_Grouping", {codigo(ObBOCaixa)},
             titulo("COMBUSTÍVEIS VENDIDOS CAIXA:", ObBOCaixa, " (SINTÉTICO) ")})
VEXO_MEMBRO(RelatorioCombustiveisVendidoAgrupadoPorProduto,
            {RelCaixa13, "Caixa13_Grouping", {codigo(ObBOCaixa)},
             titulo("COMBUSTÍVEIS VENDIDOS CAIXA:", ObBOCaixa, " (SINTÉTICO) ")})
VEXO_MEMBRO(RelatorioProdutosVendidosSintetico,
            {RelCaixa4, "Caixa4_Grouping", {codigo(ObBOCaixa), false, uint8_t(TipoProdutos)},
             titulo("PRODUTOS VENDIDOS CAIXA:", ObBOCaixa, " (SINTÉTICO) ")})
VEXO_MEMBRO(RelatorioServicosVendidosSintetico,
            {RelCaixa9, "Caixa9", {codigo(ObBOCaixa), uint8_t(TipoServicos)},
             titulo("SERVIÇOS VENDIDOS CAIXA:", ObBOCaixa, " (SINTÉTICO) ")})
VEXO_MEMBRO(RelatorioVendasACreditoAnalitico,
            {RelCaixa8, "Caixa8", {codigo(ObBOCaixa)}, titulo("VENDAS A CRÉDITO CAIXA:", ObBOCaixa, " (ANALÍTICO) ")})
VEXO_MEMBRO(RelatorioRecebimentosAnalitico,
            {RelCaixa7, "Caixa7_Grouping", {codigo(ObBOCaixa)},
             titulo("RECEBIMENTOS CAIXA:", ObBOCaixa, " (ANALÍTICO) ")})
VEXO_MEMBRO(RelatorioRecebimentosSintetico,
            {RelCaixa6, "Caixa6_Grouping", {codigo(ObBOCaixa)},
             titulo("RECEBIMENTOS CAIXA:", ObBOCaixa, " (SINTÉTICO) ")})
VEXO_MEMBRO(RelatorioContasRecebidasAnalitico,
            {RelRecebimento1, "Recebimento1_Grouping", {codigo(ObBOCaixa)},
             titulo("CONTAS RECEBIDAS ATRAVÉS DO CAIXA:", ObBOCaixa, " (ANALÍTICO) ")})
VEXO_MEMBRO(RelatorioRecebimentosPorCupom,
            {RelCaixa10, "Caixa10_Grouping", {codigo(ObBOCaixa)},
             titulo("RECEBIMENTOS AGRUPADOS POR CUPOM - CAIXA:", ObBOCaixa)})
VEXO_MEMBRO(RelatorioCombustiveisPendentesSintetico,
            {RelCaixa11, "Caixa11_Grouping", {empresa(ObBOSistema.ObBOEmpresaUsuaria()), codigo(ObBOCaixa)},
             titulo("ABASTECIMENTOS PENDENTES CAIXA:", ObBOCaixa, " (SINTÉTICO) ")})
VEXO_MEMBRO(RelatorioAbastecimentosPendente,
            {RelAbastecimento5, "Abastecimento5_Grouping", {empresa(ObBOEmpresaUsuaria), codigo(ObBOCaixa)},
             QStringLiteral("ABASTECIMENTOS PENDENTES")})
VEXO_MEMBRO(RelatorioAbastecimentosBaixado,
            {RelAbastecimento4, "Abastecimento4_Grouping", {empresa(ObBOEmpresaUsuaria), codigo(ObBOCaixa)},
             QStringLiteral("ABASTECIMENTOS BAIXADOS")})
VEXO_MEMBRO(RelatorioDosDescontos,
            {RelCupomFiscal10, "CupomFiscal10", {empresa(ObBOEmpresaUsuaria), codigo(ObBOCaixa)},
             QStringLiteral("RELATÓRIO DOS DESCONTOS CONCEDIDOS")})
VEXO_MEMBRO(RelatorioRecebimentosComMaisQueUmItemVendido,
            {RelCupomFiscal19, "CupomFiscal19_Grouping", {empresa(ObBOEmpresaUsuaria), codigo(ObBOCaixa)},
             QStringLiteral("RELATÓRIO DOS RECEBIMENTOS COM DOIS OU MAIS RECEBIMENTOS (AUDITORIA)"), false})
VEXO_MEMBRO(ChequesRecebidosComRestricoes,
            {RelRecebimento7, "Recebimento7", {empresa(ObBOEmpresaUsuaria), codigo(ObBOCaixa)},
             QStringLiteral("CHEQUES RECEBIDOS COM RESTRIÇÕES (AUDITORIA) - FUNCIONÁRIO:")
                 + QString::number(ObBOCaixa.ObVO().Cd_Funcionario()) + QStringLiteral(" EM:")
                 + FormatoBR::data(ObBOCaixa.ObVO().Dt_Abertura, QStringLiteral("dd/mm/yyyy"))
                 + QStringLiteral(" SEQ:") + QString::number(ObBOCaixa.ObVO().No_Sequencial),
             false})
VEXO_MEMBRO(ResumoCaixa,
            {RelCaixa14, "Caixa14_Grouping", {}, titulo("RESUMO CAIXA:", ObBOCaixa)})

#undef VEXO_MEMBRO
