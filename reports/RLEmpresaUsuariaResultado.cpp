/*
 * Prints the current account statement and the analytic and synthetic results, each inside membro.
 * The account report hands over to relatorioContaCorrente, while the two results run through
 * QuadroDoRelatorio for a company passed in by the caller. The synthetic one also gives it a
 * function that fills the footer from a separate query of sums.
 */
#include "RLEmpresaUsuaria.h"

#include "BOFecDiario.h"
#include "BOSistema.h"
#include "ConexaoAberta.h"
#include "ContaCorrenteDaPessoa.h"
#include "FormatoBR.h"
#include "Layouts.h"
#include "QuadroDoRelatorio.h"
#include "TituloDoPeriodo.h"
#include "Recordset.h"
#include "VOSistema.h"

#include <limits>

void RLEmpresaUsuaria::RelatorioContaCorrente(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)
{
    membro("RelatorioContaCorrente", [&] {
        // The bounds 1 and 2147483647 take in every positive 32-bit code.
        relatorioContaCorrente(ObBOSistema(), 1, std::numeric_limits<int32_t>::max(), Dt_Inicial, Dt_Final);
    });
}

void RLEmpresaUsuaria::RelatorioResultadoAnalitico(int32_t Cd_PessoaUsuaria, const QDateTime& Dt_Inicial,
                                                   const QDateTime& Dt_Final, int32_t Cd_Fornecedor,
                                                   const QString& Nm_Fornecedor)
{
    membro("RelatorioResultadoAnalitico", [&] {
        QString titulo = tituloDoPeriodo("RESULTADO ANALÍTICO - PERÍODO:", Dt_Inicial, Dt_Final, " A ");
        // The name decides only the title: the code goes to the command, twice, even when the name
        // is empty. The name is added after arg has run, so a percent sign in it stays plain text.
        if (!Nm_Fornecedor.isEmpty())
            titulo += QStringLiteral(" - FORNECEDOR:%1 ").arg(Cd_Fornecedor) + Nm_Fornecedor;
        QuadroDoRelatorio::inteiro(ObBOSistema(), RelItemDespesa1, QStringLiteral("ItemDespesa1_Grouping"),
                                   {Cd_PessoaUsuaria, Dt_Inicial, Dt_Final, Cd_Fornecedor, Cd_Fornecedor}, titulo);
    });
}

// The footer's sums are the month's over the leaf accounts of the company
// the lines are of; a month with none leaves them empty.
void RLEmpresaUsuaria::RelatorioResultadoSintetico(int32_t Cd_PessoaUsuaria, int32_t No_Ano, int32_t No_Mes)
{
    membro("RelatorioResultadoSintetico", [&] {
        BOSistema& sistema = ObBOSistema();
        const auto rodape = [&](Layout& l) {
            BOFecDiario fechamento;
            fechamento.setObBOSistema(&sistema);
            fechamento.ObVO().Cd_PessoaUsuaria = Cd_PessoaUsuaria;
            // The first day at midnight stands for the whole month.
            fechamento.ObVO().Dt_FecDiario = QDateTime(QDate(No_Ano, No_Mes, 1), QTime(0, 0));
            ConexaoAberta colchete(sistema.ObVO(), QStringLiteral("RLEmpresaUsuaria.RelatorioResultadoSintetico"));
            const db::Recordset somas = fechamento.Rs_SomaResultado();
            // The sums are read below, after the bracket is closed, so the Recordset has to hold
            // its row by itself.
            colchete.fechar();
            Secao& secao = l.secao(QStringLiteral("ReportFooter"));
            // The empty suffix pairs Vl_Resultado with SomaDeVl_Resultado, and 01 pairs
            // Vl_Resultado01 with SomaDeVl_Resultado01. A null sum gives an empty caption, which
            // keeps a month without entries apart from one that sums to zero.
            for (const QString& sufixo : {QString(), QStringLiteral("01"), QStringLiteral("02")})
                secao.controle(QStringLiteral("Vl_Resultado") + sufixo).legenda =
                    somas.valor(QStringLiteral("SomaDeVl_Resultado") + sufixo).ehNull()
                        ? QString()
                        : FormatoBR::numero(somas.valor(QStringLiteral("SomaDeVl_Resultado") + sufixo).paraDouble(),
                                            QStringLiteral("###,###,##0.00"));
        };
        QuadroDoRelatorio::inteiro(sistema, RelLanContaContabilConsolidado1,
                                   QStringLiteral("LanContaContabilConsolidado1_Grouping"),
                                   {Cd_PessoaUsuaria, No_Ano, No_Mes},
                                   QStringLiteral("RESULTADO SINTÉCIO - MES/ANO:%1/%2").arg(No_Mes).arg(No_Ano), rodape);
    });
}
