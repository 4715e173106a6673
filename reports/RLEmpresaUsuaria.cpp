/*
 * Produces the user company's fuelling reports for a period and its stock inventory. Three of the
 * period reports have the same body and come from one macro, while the report by hours and the
 * inventory are written out because they take more values. The members take the company from the
 * system object and put its code first among the command's values. The title is built apart from
 * the filters, so a new filter shows in the heading only if it is added there too.
 */
#include "RLEmpresaUsuaria.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "FormatoBR.h"
#include "Layouts.h"
#include "QuadroDoRelatorio.h"
#include "Relogio.h"
#include "TituloDoPeriodo.h"

#include <limits>

RLEmpresaUsuaria::RLEmpresaUsuaria() : RelatorioBase(QStringLiteral("RLEmpresaUsuaria")) {}

// The command must be written as a string literal, because QStringLiteral does not accept a
// variable. The method's name is turned into text for membro, so the two stay equal.
#define VEXO_DO_PERIODO(nome, fabrica, comando, prefixo)                                                          \
    void RLEmpresaUsuaria::nome(const QDateTime& Dt_Inicial, const QDateTime& Dt_Final)                       \
    {                                                                                                            \
        membro(#nome, [&] {                                                                                      \
            BOSistema& sistema = ObBOSistema();                                                                  \
            QuadroDoRelatorio::inteiro(sistema, fabrica, QStringLiteral(comando),                                \
                                       {sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(), Dt_Inicial, Dt_Final}, \
                                       tituloDoPeriodo(prefixo, Dt_Inicial, Dt_Final, " A "));                                  \
        });                                                                                                      \
    }

// The command's name is given in full because the ending varies: this one has no "_Grouping", the
// two after it do.
VEXO_DO_PERIODO(RelatorioProdutividadeAbastecimento, RelAbastecimento6, "Abastecimento6",
                "PRODUTIVIDADE FRENTISTA - PERÍODO:")
VEXO_DO_PERIODO(RelatorioAbastecimentoAgrupadosPorDia, RelAbastecimento7, "Abastecimento7_Grouping",
                "ABASTECIMENTOS AGRUPADOS POR DIA - PERÍODO:")
VEXO_DO_PERIODO(RelatorioAbastecimentoAgrupadosPorProduto, RelAbastecimento8, "Abastecimento8_Grouping",
                "ABASTECIMENTOS AGRUPADOS POR PRODUTO - PERÍODO:")

#undef VEXO_DO_PERIODO

void RLEmpresaUsuaria::RelatorioAbastecimentoPorPeriodoEHorarioDeAbastecimento(const QDateTime& Dt_Inicial,
                                                                               const QDateTime& Dt_Final,
                                                                               const QDateTime& Hr_Inicial,
                                                                               const QDateTime& Hr_Final)
{
    membro("RelatorioAbastecimentoPorPeriodoEHorarioDeAbastecimento", [&] {
        BOSistema& sistema = ObBOSistema();
        // Minutes are written Nn, since mm is the month in the date patterns.
        const QString hora = QStringLiteral("hh:Nn:ss");
        // Days and hours travel as four separate values, the two dates before the two hours, and
        // are not joined into two moments.
        QuadroDoRelatorio::inteiro(sistema, RelAbastecimento9, QStringLiteral("Abastecimento9_Grouping"),
                                   {sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(), Dt_Inicial, Dt_Final,
                                    Hr_Inicial, Hr_Final},
                                   tituloDoPeriodo("ABASTECIMENTOS - PERÍODO:", Dt_Inicial, Dt_Final, " A ")
                                       + QStringLiteral(" - HORÁRIO:") + FormatoBR::data(Hr_Inicial, hora)
                                       + QStringLiteral(" A ") + FormatoBR::data(Hr_Final, hora));
    });
}

void RLEmpresaUsuaria::RelatorioInventarioEstoque(const QDateTime& Dt_Referencia, int32_t Cd_ProdutoInicial,
                                                  int32_t Cd_ProdutoFinal, int32_t Cd_GrupoProdutoInicial,
                                                  int32_t Cd_GrupoProdutoFinal, const QString& Ds_CaminhoArquivoExcel)
{
    membro("RelatorioInventarioEstoque", [&] {
        BOSistema& sistema = ObBOSistema();
        // The heading shows the clock's present time, not Dt_Referencia, which goes to the command
        // alone. The path is put in capitals for the title, and the argument itself is left as it
        // came.
        QString titulo = QStringLiteral("INVENTÁRIO DE ESTOQUE EM:")
                         + FormatoBR::data(Relogio::atual().agora(), QStringLiteral("dd/mm/yy hh:Nn:ss"))
                         + QStringLiteral(" - ARQUIVO EXCEL:") + Ds_CaminhoArquivoExcel.toUpper();
        // The range from 0 to the largest 32-bit integer stands for every product and adds nothing
        // to the title. If either bound differs, both are named: 0 to 500 adds " - PRODUTO:0 A
        // 500". The numbers are filled into this piece before it is appended, so a "%1" within the
        // path is not replaced.
        if (Cd_ProdutoInicial != 0 || Cd_ProdutoFinal != std::numeric_limits<int32_t>::max())
            titulo += QStringLiteral(" - PRODUTO:%1 A %2").arg(Cd_ProdutoInicial).arg(Cd_ProdutoFinal);
        // After the company and the reference date come the two product bounds, then the two group
        // bounds. All four are plain integers, so a swapped pair would still compile. The group
        // bounds are not named in the title.
        QuadroDoRelatorio::inteiro(sistema, RelEstoqueConsolidado1, QStringLiteral("EstoqueConsolidado1_Grouping"),
                                   {sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria(), Dt_Referencia,
                                    Cd_ProdutoInicial, Cd_ProdutoFinal, Cd_GrupoProdutoInicial, Cd_GrupoProdutoFinal},
                                   titulo);
    });
}
