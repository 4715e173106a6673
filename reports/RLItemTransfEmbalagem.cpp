/*
 * Prints the packaging transfers of a period by converting the caller's Currency and Variant
 * values and passing them to QuadroDoRelatorio::inteiro with a title that names the product and
 * the dates.
 */
#include "RLItemTransfEmbalagem.h"

#include "Currency.h"
#include "FormatoBR.h"
#include "Layouts.h"
#include "QuadroDoRelatorio.h"
#include "Variant.h"

RLItemTransfEmbalagem::RLItemTransfEmbalagem() : RelatorioBase(QStringLiteral("RLItemTransfEmbalagem")) {}

void RLItemTransfEmbalagem::RelatorioTransferenciaDeEmbalagem(int32_t Cd_PessoaUsuaria, const QString& Nm_Produto,
                                                              const Currency& Qt_UnidadeEntrada,
                                                              const Currency& Qt_UnidadeBaixa, int32_t Cd_ProdutoBaixa,
                                                              int32_t Cd_ProdutoEntrada, const Variant& Dt_Inicial,
                                                              const Variant& Dt_Final)
{
    membro("TransferenciaDeEmbalagem", [&] {
        // Each date is converted once, so the parameters and the title use the same value.
        const QDateTime inicio = Dt_Inicial.paraData();
        const QDateTime fim = Dt_Final.paraData();
        const QString dia = QStringLiteral("dd/mm/yyyy");
        // The pairs run in opposite order: the entry quantity comes before the write-off quantity,
        // but the written-off product comes before the entered one. Both products are int32_t and
        // both quantities double, so the compiler would not notice a swap.
        QuadroDoRelatorio::inteiro(ObBOSistema(), RelItemTransfEmbalagem1, QStringLiteral("ItemTransfEmbalagem1"),
                                   {Cd_PessoaUsuaria, Qt_UnidadeEntrada.paraDouble(), Qt_UnidadeBaixa.paraDouble(),
                                    Cd_ProdutoBaixa, Cd_ProdutoEntrada, inicio, fim},
                                   QStringLiteral("TRANSFERENCIA EMBALAGEM PRODUTO:") + Nm_Produto.trimmed()
                                       + QStringLiteral(" - PERÍODO:") + FormatoBR::data(inicio, dia)
                                       + QStringLiteral(" A ") + FormatoBR::data(fim, dia));
    });
}
