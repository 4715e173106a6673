/*
 * Exports the stock inventory to an Excel file, for a range of product codes or for all of them,
 * and imports it back from such a file. Each menu handler runs its body through comando, which
 * supplies a progress window and reports any exception. Both exports end in exportar, which writes
 * the file and then produces the inventory report over the same range; the import asks for a file
 * and passes its name to the company object.
 */
#include "ComandosDoInventario.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "CommonDialog.h"
#include "Data.h"
#include "DialogosComuns.h"
#include "Erro.h"
#include "ExecutorModal.h"
#include "FormatoBR.h"
#include "GravadorDeLogDeErros.h"
#include "JanelaAndamento.h"
#include "ModuleVarnelo.h"
#include "RLEmpresaUsuaria.h"
#include "Relogio.h"
#include "VOEmpresaUsuaria.h"

#include <QScopeGuard>
#include <cmath>
#include <limits>

namespace {

const QString Janela = QStringLiteral("Principal");
// The largest values of the two types serve as open upper limits, so a range from 0 to them leaves
// out no non-negative code.
constexpr int16_t UltimoGrupo = std::numeric_limits<int16_t>::max();
constexpr int32_t UltimoProduto = std::numeric_limits<int32_t>::max();

void mostrar(const QString& texto, const QString& titulo, IconeMsgBox icone)
{
    CaixaMensagem::atual().mostrar(texto, titulo, vbOKOnly, icone);
}

void cancelado()
{
    mostrar(QStringLiteral("Cancelado pelo usuário"), QStringLiteral("Cancelado"), vbInformation);
}

// A whole number as a typed code converts, rounded; beyond the 32-bit
// range an overflow.
int32_t codigoDe(double valor)
{
    // Under the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5
    // becomes 4.
    const double arredondado = std::nearbyint(valor);
    // Checked after rounding and before the cast, which is undefined for values that do not fit.
    // 2147483647.4 rounds to the maximum and passes, while 2147483648 throws.
    if (arredondado < std::numeric_limits<int32_t>::min() || arredondado > UltimoProduto)
        throw Erro::doRuntime(ErroNumero::Overflow);
    return static_cast<int32_t>(arredondado);
}

BOEmpresaUsuaria& empresa()
{
    return ModuleVarnelo::ObBOSistema().ObBOEmpresaUsuaria();
}

}  // namespace

ComandosDoInventario::ComandosDoInventario(QWidget& janela, CommonDialog& dialogo)
    : m_janela(janela)
    , m_dialogo(dialogo)
{
}

template <class F>
void ComandosDoInventario::comando(const char* procedimento, F&& corpo)
{
    JanelaAndamento andamento;
    // The guard stands outside the try, so the window is hidden on success, on an early return and
    // after a reported failure. It is declared after andamento and so is destroyed first, while
    // the window still exists.
    const auto esconder = qScopeGuard([&] { andamento.Hide(); });
    try {
        corpo(andamento);
    } catch (...) {
        ModuleVarnelo::gravador().relatarNaJanela(Janela, QString::fromUtf8(procedimento));
    }
}

void ComandosDoInventario::mnuMovInventarioEstoqueGerarArquivoExcelDentroFaixaCodigo_Click()
{
    comando("mnuMovInventarioEstoqueGerarArquivoExcelDentroFaixaCodigo_Click", [&](Andamento& andamento) {
        int32_t inicial = 0;
        int32_t final = 0;
        // Cancelling the first question skips the second. pedirCodigo has already told the user,
        // so nothing more is shown.
        if (!pedirCodigo(QStringLiteral("Informe o código do produto inicial."), inicial) ||
            !pedirCodigo(QStringLiteral("Informe o código do produto final."), final))
            return;
        // Equal codes are allowed and export a single product; 10 followed by 5 is refused.
        if (inicial > final) {
            mostrar(QStringLiteral("Você digitou Produto inicial maior que o final. Operação cancelada."),
                    QStringLiteral("faixa de Produto inválida"), vbExclamation);
            return;
        }
        exportar(andamento, inicial, final);
    });
}

void ComandosDoInventario::mnuMovInventarioEstoqueGerarArquivoExcelTodosProdutos_Click()
{
    comando("mnuMovInventarioEstoqueGerarArquivoExcelTodosProdutos_Click",
            [](Andamento& andamento) { exportar(andamento, 0, UltimoProduto); });
}

// The export saves .xlsx workbooks, which the filter must show.
void ComandosDoInventario::mnuMovInventarioEstoqueImportarDeArquivoExcel_Click()
{
    comando("mnuMovInventarioEstoqueImportarDeArquivoExcel_Click", [&](Andamento& andamento) {
        m_dialogo.Filter = QStringLiteral("Arquivos Excel|*.xlsx");
        m_dialogo.DialogTitle = QStringLiteral("Arquivo Excel com inventário de estoque");
        m_dialogo.ShowOpen();
        if (m_dialogo.FileName.isEmpty()) {
            cancelado();
            return;
        }
        // A failed import leaves by exception to comando, so the success message below is not
        // reached.
        empresa().importarArquivoExcelInventarioEstoque(andamento, m_dialogo.FileName);
        mostrar(QStringLiteral("Importação concluída com sucesso"), QStringLiteral("Concluído"), vbInformation);
    });
}

// Asks again until the text is a number. An empty answer counts as a cancel, and codigo is written
// only when the result is true.
bool ComandosDoInventario::pedirCodigo(const QString& pergunta, int32_t& codigo)
{
    for (;;) {
        const QString texto = DialogosComuns::caixaDeEntrada(&m_janela, pergunta, QStringLiteral("Informe"));
        if (texto.isEmpty()) {
            cancelado();
            return false;
        }
        double valor = 0;
        if (FormatoBR::lerNumero(texto, valor)) {
            // A number too large for a code is not asked again: the overflow leaves the loop and
            // ends the whole command through comando.
            codigo = codigoDe(valor);
            return true;
        }
        mostrar(QStringLiteral("O número digitado é inválido. Redigite"), QStringLiteral("Número inválido"),
                vbExclamation);
    }
}

// The steps depend on their order, and an exception in one skips the rest.
void ComandosDoInventario::exportar(Andamento& andamento, int32_t Cd_ProdutoInicial, int32_t Cd_ProdutoFinal)
{
    RLEmpresaUsuaria relatorio;
    relatorio.setObBOSistema(ModuleVarnelo::ObBOSistema());
    // The packaging transfers come first so that the inventory is taken after them.
    if (empresa().ObVO().Ic_UtilizaTransferenciaEmbalagem) {
        QDateTime hoje;
        empresa().GerarTransferenciaEmbalagemTodosProdutos(andamento, hoje);
    }
    andamento.Hide();
    QString caminho;
    // caminho goes in empty and is handed to the report afterwards, so the file has to be
    // generated first. The same product and group limits go to both calls to keep file and report
    // on the same products.
    empresa().GerarArquivoExcelInventarioEstoque(andamento, caminho, Cd_ProdutoInicial, Cd_ProdutoFinal, 0,
                                                 UltimoGrupo);
    mostrar(QStringLiteral("Exportação concluída com sucesso, na sequencia será gerado relatório para inventário."),
            QStringLiteral("Concluído"), vbInformation);
    relatorio.RelatorioInventarioEstoque(Data::semHora(Relogio::atual().agora()), Cd_ProdutoInicial, Cd_ProdutoFinal,
                                         0, UltimoGrupo, caminho);
    mostrar(QStringLiteral("Para que o resultado do inventário seja correto o estoque deverá ser contado antes de "
                           "vender qualquer produto que consta nessa relação."),
            QStringLiteral("Atenção"), vbInformation);
}
