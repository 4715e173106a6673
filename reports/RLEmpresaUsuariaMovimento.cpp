/*
 * Prints the two special-price lists and the sum of receipts from sales, each as one
 * QuadroDoRelatorio run.
 */
#include "RLEmpresaUsuaria.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "ConexaoAberta.h"
#include "Layouts.h"
#include "QuadroDoRelatorio.h"
#include "TituloDoPeriodo.h"
#include "Recordset.h"
#include "VOSistema.h"

void RLEmpresaUsuaria::RelatorioCondEspecialPrecoFixo()
{
    membro("RelatorioCondEspecialPrecoFixo", [&] {
        // This command gets no values, not even the company key that daEmpresa adds for the list
        // below.
        QuadroDoRelatorio::inteiro(ObBOSistema(), RelCondEspecialPreco1, QStringLiteral("CondEspecialPreco1"), {},
                                   QStringLiteral("PREÇO DIFERENCIADO - PREÇO FIXO"));
    });
}

void RLEmpresaUsuaria::RelatorioProdutoComPrecoDiferenciado()
{
    daEmpresa("RelatorioProdutoComPrecoDiferenciado", RelCondEspecialPreco3, "CondEspecialPreco3_Grouping", {},
              QStringLiteral("PRODUTOS COM PREÇO DIFERENCIADO (GERAL)"));
}

// The work table is refilled through a company object of the member's own,
// in a bracket under the member's name alone.
void RLEmpresaUsuaria::RelatorioSomaRecebVendas(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    membro("RelatorioSomaRecebVendas", [&] {
        BOSistema& sistema = ObBOSistema();
        BOEmpresaUsuaria empresa;
        empresa.setObBOSistema(&sistema);
        ConexaoAberta colchete(sistema.ObVO(), QStringLiteral("RelatorioSomaRecebVendas"));
        // The dates act here, when the table is filled. The report's command gets no values, so
        // printing without this step would show whatever an earlier run left.
        empresa.rsRecebimentosDasVendas(Dt_Inicial, Dt_Final);
        // Closed before the report starts, which therefore runs outside the bracket.
        colchete.fechar();
        QuadroDoRelatorio::inteiro(sistema, RelRecebimento4, QStringLiteral("Recebimento4_Grouping"), {},
                                   tituloDoPeriodo("RECEBIMENTOS DE VENDAS - PERÍODO:", Dt_Inicial, Dt_Final, " A "));
    });
}
