/*
 * Prints the sales of a period in four variants that share one path. A macro generates the public
 * methods, and each passes its layout, command and title prefix to vendas, which adds the user
 * company and the dates and hands everything to QuadroDoRelatorio::inteiro.
 */
#include "RLItemCupomFiscal.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "FormatoBR.h"
#include "Layouts.h"
#include "QuadroDoRelatorio.h"

namespace {

// "<prefixo>01/03/2009 A 31/03/2009" on the user company's sales.
void vendas(BOSistema& sistema, QuadroDoRelatorio::Fabrica fabrica, const char* comando, const char* prefixo,
            const QDateTime& inicio, const QDateTime& fim)
{
    const QString dia = QStringLiteral("dd/mm/yyyy");
    QuadroDoRelatorio::inteiro(sistema, fabrica, QLatin1String(comando),
                               {sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(), inicio, fim},
                               QString::fromUtf8(prefixo) + FormatoBR::data(inicio, dia) + QStringLiteral(" A ")
                                   + FormatoBR::data(fim, dia));
}

// Each prefix serves both the day-by-day and the whole-period report, so the title alone does not
// tell the two apart.
constexpr const char* PorGrupo = "VENDAS POR GRUPO DE MERCADORIA - PERIODO:";
constexpr const char* PorNatureza = "VENDAS POR NATUREZA DO PRODUTO - PERIODO:";

}  // namespace

RLItemCupomFiscal::RLItemCupomFiscal() : RelatorioBase(QStringLiteral("RLItemCupomFiscal")) {}

// #nome turns the method's name into the text given to membro, so the two cannot drift apart when
// a method is renamed. Each name used here needs its declaration in the header's own list.
#define VEXO_DO_PERIODO(nome, fabrica, comando, titulo)                                                    \
    void RLItemCupomFiscal::nome(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)                   \
    {                                                                                                      \
        membro(#nome, [&] { vendas(ObBOSistema(), fabrica, comando, titulo, Dt_Inicial, Dt_Final); });     \
    }

VEXO_DO_PERIODO(RelatorioDeVendasAgrupadosPorGrupoProdutoAgrupadoPorDia, RelItemCupomFiscal2,
                "ItemCupomFiscal2_Grouping", PorGrupo)
VEXO_DO_PERIODO(RelatorioDeVendasAgrupadosPorGrupoProduto, RelItemCupomFiscal8, "ItemCupomFiscal8", PorGrupo)
VEXO_DO_PERIODO(RelatorioDeVendasAgrupadosPorNaturezaProdutoAgrupadoPorDia, RelItemCupomFiscal3,
                "ItemCupomFiscal3_Grouping", PorNatureza)
VEXO_DO_PERIODO(RelatorioDeVendasAgrupadosPorNaturezaProduto, RelItemCupomFiscal9, "ItemCupomFiscal9", PorNatureza)

#undef VEXO_DO_PERIODO
