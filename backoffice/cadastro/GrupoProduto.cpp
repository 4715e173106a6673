/*
 * Adds a stock-count export to the register of product groups. Exportar opens the export menu only
 * when the code in the box agrees with the group held by the business object. The export then
 * takes its group from that object, not from the box, and passes the same limits to the sheet and
 * to the report.
 */
#include "GrupoProduto.h"

#include "BOEmpresaUsuaria.h"
#include "BOGrupoProduto.h"
#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "Data.h"
#include "EditingContext.h"
#include "Erro.h"
#include "GravadorDeLogDeErros.h"
#include "JanelaAndamento.h"
#include "PopUpExportacao.h"
#include "RLEmpresaUsuaria.h"
#include "Relogio.h"
#include "TextBox.h"
#include "TextoNumerico.h"
#include "VOEmpresaUsuaria.h"

#include <QScopeGuard>
#include <limits>

namespace {

const DefinicaoDeCadastro Definicao{"GrupoProduto", "Grupo Produto / Serviço", "Cd_GrupoProduto", "PKA",
                                    "Nm_GrupoProduto", "GrupoProduto", "FlCProdutos", true};

// Upper end of the product range; with 0 as the lower end, the group alone narrows the export.
constexpr int32_t TodosOsProdutos = std::numeric_limits<int32_t>::max();

// The group code as the sheet takes it, a 16-bit integer: beyond, overflow.
int16_t codigoDoGrupo(int32_t codigo)
{
    // A bare cast would wrap into another group's code: 40000 would become -25536. Here it throws,
    // while 32767 still passes.
    if (codigo < std::numeric_limits<int16_t>::min() || codigo > std::numeric_limits<int16_t>::max())
        throw Erro::doRuntime(ErroNumero::Overflow);
    return static_cast<int16_t>(codigo);
}

}  // namespace

GrupoProduto::GrupoProduto(QWidget* pai) : RegisterScreen(Definicao, std::make_unique<BOGrupoProduto>(), pai)
{
    publicarMembro(QStringLiteral("ExportarArquivoExcelParaInventarioEstoque"),
                   [this] { ExportarArquivoExcelParaInventarioEstoque(); });
    terminarConstrucao(6600, 1700);
}

BOGrupoProduto& GrupoProduto::ObBOGrupoProduto() const { return static_cast<BOGrupoProduto&>(objetoDeNegocio()); }

void GrupoProduto::Exportar()
{
    relancarComFonte("GrupoProduto", "Exportar", [&] {
        Relogio::atual().cederInterface();
        const int32_t lido = ObBOGrupoProduto().ObVO().Cd_GrupoProduto;
        // A code typed but not yet read counts as no group: with 12 read and 15 in the box, the
        // message appears and no menu opens.
        if (lido == 0 || TextoNumerico::numeroInicial(controle<TextBox>("Cd_GrupoProduto")->Text()) != lido) {
            CaixaMensagem::atual().mostrar(QStringLiteral("Antes é necessário consultar o grupo."),
                                           QStringLiteral("Consultar registro"), vbOKOnly, vbExclamation);
            return;
        }
        PopUpExportacao::instancia().mostrar(QStringLiteral("mnuGrupoProduto"), *this, QPoint(1100, 0));
    });
}

void GrupoProduto::ExportarArquivoExcelParaInventarioEstoque()
{
    JanelaAndamento andamento;
    // Hides the progress window on every way out, including after a failure reported by the catch
    // below.
    const auto esconder = qScopeGuard([&] { andamento.Hide(); });
    try {
        BOSistema& sistema = EditingContext::ObBOSistema();
        RLEmpresaUsuaria relatorio;
        relatorio.setObBOSistema(sistema);
        BOEmpresaUsuaria& empresa = sistema.ObBOEmpresaUsuaria();
        if (empresa.ObVO().Ic_UtilizaTransferenciaEmbalagem) {
            QDateTime agora = Data::zero();
            empresa.GerarTransferenciaEmbalagemTodosProdutos(andamento, agora);
        }
        andamento.Hide();
        // The code is narrowed before the sheet is begun, so an overflow ends the export in the
        // catch with no sheet made.
        const int16_t grupo = codigoDoGrupo(ObBOGrupoProduto().ObVO().Cd_GrupoProduto);
        QString caminho;
        // The group is both the first and the last of the range, so just this one is counted.
        empresa.GerarArquivoExcelInventarioEstoque(andamento, caminho, 0, TodosOsProdutos, grupo, grupo);
        CaixaMensagem::atual().mostrar(
            QStringLiteral("Exportação concluída com sucesso, na sequencia será gerado relatório para inventário."),
            QStringLiteral("Concluído"), vbOKOnly, vbInformation);
        // Comes after the sheet because it takes the same caminho; the date goes without its time.
        relatorio.RelatorioInventarioEstoque(Data::semHora(Relogio::atual().agora()), 0, TodosOsProdutos, grupo, grupo,
                                             caminho);
    } catch (...) {
        EditingContext::gravador().relatarNaJanela(objectName(), QStringLiteral("ExportarArquivoExcelParaInventarioEstoque"));
    }
}
