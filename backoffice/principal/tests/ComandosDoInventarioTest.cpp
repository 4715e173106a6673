/*
 * Runs the main window's inventory commands against a test database: products go out to an .xlsx
 * workbook and a report, and a counted workbook comes back in as stock. A test first queues the
 * boxes it expects and the answers to dialogs, then fires the command, because the dialogs are
 * answered while the command is still running. Results are read back from the workbook folder,
 * from the reports the viewer keeps and from the database. The helpers accept exactly one saved
 * workbook, so tests that export in a loop empty the folder after each round.
 */
#include "../../fechamento/tests/TelaDoDiaNoBanco.h"
#include "ComandosNaPrincipal.h"

#include "../../../dataaccess/tests/db/LinhasDeProdutos.h"
#include "../../../reports/testsupport/VisualizadorQueGuarda.h"
#include "CaminhoNoMenu.h"
#include "ComboBox.h"
#include "GrupoProduto.h"
#include "PastaDeTrabalho.h"
#include "Planilha.h"
#include "VOSistema.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

using teste::DigitacaoNoFoco;

// The export shows this box first and Atencao second; esperarExportacao and the case table of
// FaixaDeCodigos queue them in that order.
const QString Exportado =
    QStringLiteral("Exportação concluída com sucesso, na sequencia será gerado relatório para inventário.");
const QString Atencao = QStringLiteral("Para que o resultado do inventário seja correto o estoque deverá ser contado "
                                       "antes de vender qualquer produto que consta nessa relação.");

// Products 10, 11 and 12 of group 1 with 10, 20 and 30 in stock, the stock
// ledger's counter, and the shared folder's "Inventario" folder the
// workbooks go to; the reports shown are kept.
class ComandosDoInventarioTest : public ComandosNaPrincipal<TelaDoDiaNoBanco> {
protected:
    void SetUp() override
    {
        ComandosNaPrincipal<TelaDoDiaNoBanco>::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so without this test
        // the inserts below would still run on a fixture that is not ready.
        if (IsSkipped())
            return;
        executar([](db::Connection& c) {
            produtos::cadastrosBasicos(c);
            for (int32_t codigo : {10, 11, 12}) {
                produtos::Produto p = produtos::produto(codigo, (codigo - 9) * 10.0);
                // The opening stock equals the current one, so the two agree while the ledger has
                // no entry.
                p.estoqueInicial = p.estoque;
                produtos::inserir(c, p);
            }
        });
        executar(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) "
                                "VALUES ('Cd_LancamentoCardex', 1)"));
        QDir().mkpath(pastaDoInventario().path());
    }

    static QDir pastaDoInventario()
    {
        // The path is read from the system's settings at each call, not stored, so the folder
        // follows whatever Ds_PathArquivos holds at that moment.
        return QDir(ModuleVarnelo::ObBOSistema().ObVO().Ds_PathArquivos + QStringLiteral("/Inventario"));
    }
    // Gives bare file names, to be joined with pastaDoInventario().filePath(). A folder that does
    // not exist gives an empty list, the same as an empty folder.
    static QStringList planilhas() { return pastaDoInventario().entryList({QStringLiteral("*.xlsx")}, QDir::Files); }

    // The input box answered by the keys: its text typed, then Enter, or
    // Escape when none is given.
    void digitarNaCaixa(const QString& texto)
    {
        // The text is captured by value because the answer runs later, when the box opens, and by
        // then this function has returned.
        responder(QStringLiteral("InputBox"), [texto] {
            // An empty text stands for Escape, so an empty entry confirmed with Enter cannot be
            // expressed through this helper.
            if (texto.isEmpty()) {
                DigitacaoNoFoco::teclar(Qt::Key_Escape);
                return;
            }
            DigitacaoNoFoco::digitar(texto);
            DigitacaoNoFoco::teclar(Qt::Key_Return);
        }, [](QDialog& d) { EXPECT_EQ(d.windowTitle(), QStringLiteral("Informe")); });
    }
    void esperarExportacao()
    {
        // To be called before the command is fired, as the boxes come up while it runs.
        caixas.esperar(informacao(Exportado, QStringLiteral("Concluído")), vbOK);
        caixas.esperar(informacao(Atencao, QStringLiteral("Atenção")), vbOK);
    }

    // The title of the only report shown, which must name the only workbook
    // saved and end as given; the report's products are its codes.
    void conferirRelatorio(const QString& fim, const QList<int32_t>& codigos)
    {
        // A failed ASSERT leaves just this helper: the caller goes on, and the kept reports are
        // not cleared.
        ASSERT_EQ(visualizador.documentos.size(), 1u);
        const QStringList salvas = planilhas();
        ASSERT_EQ(salvas.size(), 1);
        const Documento& d = *visualizador.documentos.back();
        const QString titulo = d.paginas.at(0).textos(QStringLiteral("Nm_Relatorio")).value(0);
        // The date is the test's today, 5 March 2024, with a two-digit year. What stands between
        // it and the file name is not compared.
        EXPECT_TRUE(titulo.startsWith(QStringLiteral("INVENTÁRIO DE ESTOQUE EM:05/03/24 "))) << titulo.toStdString();
        // The title carries the path in capitals. The ending in fim is compared as given, so
        // callers must write it as the report does, as in " - PRODUTO:10 A 10"; an empty one means
        // the title stops at the path.
        EXPECT_TRUE(titulo.endsWith(QStringLiteral(" - ARQUIVO EXCEL:") +
                                    pastaDoInventario().filePath(salvas[0]).toUpper() + fim))
            << titulo.toStdString();
        QList<int32_t> listados;
        // Reads the first page alone, which is enough for the three products of this fixture; the
        // order of the codes counts in the comparison.
        for (const QString& codigo : d.paginas.at(0).textos(QStringLiteral("Cd_Produto")))
            listados << codigo.toInt();
        EXPECT_EQ(listados, codigos);
        // Emptied so that the next round of a looping test finds a single report again.
        visualizador.documentos.clear();
    }

    // The codes of the only workbook saved, as its count sheet lists them.
    QList<int32_t> codigosExportados()
    {
        const QStringList salvas = planilhas();
        // ASSERT macros need a function returning void, so the count is checked with EXPECT and
        // the early return below keeps salvas[0] from being read on an empty list.
        EXPECT_EQ(salvas.size(), 1);
        if (salvas.size() != 1)
            return {};
        const PastaDeTrabalho lida = PastaDeTrabalho::abrir(pastaDoInventario().filePath(salvas[0]));
        QList<int32_t> codigos;
        // Data starts at row 3. Column 1 marks the end by being blank and column 2 holds the code:
        // with three products, rows 3 to 5 are read and the loop stops at row 6.
        for (int linha = 3; !lida.planilha(1).valor(linha, 1).paraString().isEmpty(); ++linha)
            codigos << lida.planilha(1).valor(linha, 2).paraLong();
        return codigos;
    }
    bool semProgresso() const
    {
        // Matches by class name, so the window's header is not needed. The list includes hidden
        // windows, so a progress window must be destroyed, not just hidden, for this to hold.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("JanelaAndamento"))
                return false;
        return true;
    }

    // GoogleTest builds a new fixture for each test, so no report carries over from one test to
    // the next.
    teste::VisualizadorQueGuarda visualizador;
};

// A range asked code by code: what is typed, the boxes it shows, the
// products of the workbook saved (none when it is refused).
TEST_F(ComandosDoInventarioTest, FaixaDeCodigos)
{
    // One row per run of the command. digitados has one text per input box, in the order asked,
    // and an empty exportados means nothing may be saved or shown.
    struct Caso {
        const char* nome;
        QStringList digitados;
        std::vector<Caixa> mensagens;
        QList<int32_t> exportados;
        const char* faixa;  // how the report's title ends
    };
    const Caixa cancelado = informacao(QStringLiteral("Cancelado pelo usuário"), QStringLiteral("Cancelado"));
    const Caixa invalido = exclamacao(QStringLiteral("O número digitado é inválido. Redigite"),
                                      QStringLiteral("Número inválido"));
    // The number of texts shows where the command stops. With "11", "doze", "12" the end alone is
    // asked again and the start 11 is kept. 2147483648 is one above the largest 32-bit signed
    // integer, 2147483647, and ends the command at the first box.
    const std::vector<Caso> casos{
        {"um só produto", {"10", "10"}, {informacao(Exportado, QStringLiteral("Concluído")),
                                         informacao(Atencao, QStringLiteral("Atenção"))}, {10}, " - PRODUTO:10 A 10"},
        {"letras no final pedem o final de novo", {"11", "doze", "12"},
         {invalido, informacao(Exportado, QStringLiteral("Concluído")), informacao(Atencao, QStringLiteral("Atenção"))},
         {11, 12}, " - PRODUTO:11 A 12"},
        {"inicial maior que o final", {"20", "10"},
         {exclamacao(QStringLiteral("Você digitou Produto inicial maior que o final. Operação cancelada."),
                     QStringLiteral("faixa de Produto inválida"))},
         {}, ""},
        {"inicial cancelado", {""}, {cancelado}, {}, ""},
        {"final cancelado", {"10", ""}, {cancelado}, {}, ""},
        {"código além do limite", {"2147483648"}, {critica(QStringLiteral("Estouro"), ModuleVarnelo::TituloAplicacao)},
         {}, ""},
    };
    carregarEmpresa();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const QString& d : c.digitados)
            digitarNaCaixa(d);
        for (const Caixa& m : c.mensagens)
            caixas.esperar(m, vbOK);
        escolher("mnuMovInventarioEstoqueGerarArquivoExcelDentroFaixaCodigo");
        // A refused range must leave neither a workbook nor a report.
        if (c.exportados.isEmpty()) {
            EXPECT_TRUE(planilhas().isEmpty());
            EXPECT_TRUE(visualizador.documentos.empty());
        } else {
            // Both checks need the workbook still in the folder, the second because the title
            // names its file; that is why the files are removed last.
            EXPECT_EQ(codigosExportados(), c.exportados);
            conferirRelatorio(QLatin1String(c.faixa), c.exportados);
        }
        EXPECT_TRUE(semProgresso());
        for (const QString& p : planilhas())
            pastaDoInventario().remove(p);
    }
}

// Every product goes to the workbook, asked nothing, and to its report,
// whose title names no range; a count folder gone since the start is made
// again.
TEST_F(ComandosDoInventarioTest, TodosOsProdutos)
{
    carregarEmpresa();
    for (const bool semPasta : {false, true}) {
        SCOPED_TRACE(semPasta);
        if (semPasta) {
            // The second round deletes the folder that SetUp made, so the export has to create it
            // before saving.
            ASSERT_TRUE(pastaDoInventario().removeRecursively());
        }
        esperarExportacao();
        escolher("mnuMovInventarioEstoqueGerarArquivoExcelTodosProdutos");
        // The parentheses keep the commas of the list from being taken as separators of macro
        // arguments.
        EXPECT_EQ(codigosExportados(), (QList<int32_t>{10, 11, 12}));
        conferirRelatorio({}, {10, 11, 12});
        EXPECT_TRUE(semProgresso());
        for (const QString& p : planilhas())
            pastaDoInventario().remove(p);
    }
}

// The group entry reached by the keys (Alt+M, down and into the inventory
// menus, Enter) says the group screen does it and opens that screen, for a
// user who may look up the products.
TEST_F(ComandosDoInventarioTest, PorGrupoAbreOCadastroDeGrupos)
{
    ModuleVarnelo::ObBOUsuario().ObVO().definir(QStringLiteral("FlCProdutos_C"), Variant(Fl_OpcaoPermitida));
    janela->MDIForm_Load();
    janela->show();
    // Key presses need an active window, so the test waits for activation before sending Alt+M.
    QApplication::setActiveWindow(janela.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    janela->seletorDeEmpresa().setFocus();
    // Queued before the keys, since the Enter at the end of the menu path already starts the
    // command.
    caixas.esperar(informacao(QStringLiteral("É necessário acessar o formulário de cadastro de grupo de produtos para "
                                             "gerar o arquivo Excel, na sequencia essa tela será mostrada."),
                              QStringLiteral("Abertura cadastro de grupos de produtos")),
                   vbOK);
    alt(Qt::Key_M);
    auto* movimento = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(movimento, nullptr);
    ASSERT_EQ(movimento->objectName(), QStringLiteral("mnuMovimento"));
    // The walk starts at the popup opened by Alt+M, and Enter goes to the menu it hands back.
    QMenu* gerar = teste::percorrerMenu(*movimento, *janela->menuBar(),
                                        {"mnuMovInventarioEstoque", "mnuMovInventarioEstoqueGerarArquivoExcel",
                                         "mnuMovInventarioEstoqueGerarArquivoExcelPorGrupo"});
    ASSERT_NE(gerar, nullptr);
    QTest::keyClick(gerar, Qt::Key_Return);
    auto* area = janela->findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    // The screen may open a little after the key press, so it is awaited for up to two seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->activeSubWindow() != nullptr; }, 2000));
    EXPECT_NE(qobject_cast<GrupoProduto*>(area->activeSubWindow()->widget()), nullptr);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_TRUE(planilhas().isEmpty()) << "the screen writes the group's workbook";
}

// The counted workbook picked in the file dialog posts its differences to
// the stock ledger; a cancelled dialog posts nothing. Its menu entry stays
// hidden, so the command is run as its handler.
TEST_F(ComandosDoInventarioTest, ImportacaoDoArquivoContado)
{
    carregarEmpresa();
    esperarExportacao();
    escolher("mnuMovInventarioEstoqueGerarArquivoExcelTodosProdutos");
    const QString arquivo = pastaDoInventario().filePath(planilhas().value(0));
    PastaDeTrabalho contada = PastaDeTrabalho::abrir(arquivo);
    // D3 to D5 are the counted quantities of products 10, 11 and 12, in the order of the export.
    // Against 10, 20 and 30 in stock they give differences of -3, 0 and +1.
    contada.planilha(1).definirValor(QStringLiteral("D3"), 7);
    contada.planilha(1).definirValor(QStringLiteral("D4"), 20);
    contada.planilha(1).definirValor(QStringLiteral("D5"), 31);
    contada.salvarComo(arquivo);

    // The first run closes the dialog without a file; the ledger must still be empty before the
    // real import starts.
    modais.esperar(QStringLiteral("DialogoAbrirArquivo"), [](QDialog& d) { d.reject(); });
    caixas.esperar(informacao(QStringLiteral("Cancelado pelo usuário"), QStringLiteral("Cancelado")), vbOK);
    janela->mnuMovInventarioEstoqueImportarDeArquivoExcel_Click();
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM Cardex")).paraLong(), 0);

    modais.esperar(QStringLiteral("DialogoAbrirArquivo"), [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Arquivo Excel com inventário de estoque"));
        EXPECT_EQ(static_cast<QFileDialog&>(d).nameFilters(), QStringList{QStringLiteral("Arquivos Excel (*.xlsx)")});
        // static_cast checks nothing at run time, so the dialog awaited under this name has to be
        // a QFileDialog.
        static_cast<QFileDialog&>(d).selectFile(arquivo);
        d.accept();
    });
    caixas.esperar(informacao(QStringLiteral("Importação concluída com sucesso"), QStringLiteral("Concluído")), vbOK);
    janela->mnuMovInventarioEstoqueImportarDeArquivoExcel_Click();
    EXPECT_EQ(caixas.pendentes(), 0u);
    // The stock ends at the counted figure: 10 falls to 7, 11 stays at 20 and 12 rises to 31. The
    // product table is read here, not the ledger rows.
    for (const auto& [codigo, estoque] : {std::pair{10, 7}, {11, 20}, {12, 31}})
        EXPECT_DOUBLE_EQ(
            ler(QStringLiteral("SELECT Qt_Estoque AS v FROM Produto WHERE Cd_Produto = %1").arg(codigo)).paraDouble(),
            estoque)
            << codigo;
    EXPECT_TRUE(semProgresso());
}

}  // namespace
