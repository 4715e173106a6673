/*
 * Drives the product group screen by keyboard, menu and toolbar against a test database and checks
 * its stock count export: the message boxes, the sheet on disk, the report, the pack transfers and
 * the log. The fixture seeds the data and installs a viewer that keeps the reports in memory. Each
 * case opens a new screen, reads a group, queues the box it expects, presses Exportar and closes
 * the screen. The box must be queued first, because it comes up and needs its answer while the
 * export is still running.
 */
#include "../../caixa/tests/TelaDeCaixaNoBanco.h"

#include "../../../dataaccess/tests/db/LinhasDeProdutos.h"
#include "../../../reports/testsupport/VisualizadorQueGuarda.h"
#include "GrupoProduto.h"
#include "PopUpExportacao.h"
#include "TextBox.h"
#include "VOSistema.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTimer>

namespace {

const QString Exportado =
    QStringLiteral("Exportação concluída com sucesso, na sequencia será gerado relatório para inventário.");
const QString AntesConsultar = QStringLiteral("Antes é necessário consultar o grupo.");

// Group 1 "LUBRIFICANTES" with boxes of 12 cans (30, 10 in stock) feeding
// the cans (31, at -5) by an automatic rule, group 2 "FILTROS" with product
// 40, and group 40000 "GRANDE"; the group screen opened by a user with
// every product right.
class ExportacaoDoGrupoTest : public TelaDeCaixaNoBanco {
protected:
    void SetUp() override
    {
        TelaDeCaixaNoBanco::SetUp();
        // A skip raised in the base SetUp ends only that function, so it has to be tested here
        // before the database is used.
        if (IsSkipped())
            return;
        executar([](db::Connection& c) {
            produtos::cadastrosBasicos(c);
            // Code, stock and price. The first tuple is spelled out so that the plain braces after
            // it take its type.
            for (const auto& [codigo, estoque, preco] : {std::tuple{30, 10.0, 12}, {31, -5.0, 1}, {40, 2.0, 8}}) {
                produtos::Produto p = produtos::produto(codigo, estoque);
                p.preco = Currency::deInteiro(preco);
                produtos::inserir(c, p);
            }
            produtos::inserirRegra(c, 1, 30, 31, 12, true);
        });
        for (const char* atributo : {"Cd_LancamentoCardex", "No_Transferencia"})
            executar(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('%1', 1)")
                         .arg(QLatin1String(atributo)));
        executar(QStringLiteral("INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (2, 'FILTROS')"));
        executar(QStringLiteral("INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (40000, 'GRANDE')"));
        // Product 40 is the outsider: its group's name must be absent from the report of group 1.
        executar(QStringLiteral("UPDATE Produto SET Cd_GrupoProduto = 2 WHERE Cd_Produto = 40"));
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Tx_MargemTransferenciaEmbalagemMaxima = 5, "
                                "Tx_MargemTransferenciaEmbalagemMinima = 0.5 WHERE Cd_PessoaUsuaria = 1"));
        direitos({"FlCProdutos_I", "FlCProdutos_A", "FlCProdutos_C", "FlCProdutos_E"});
        QDir().mkpath(pasta().path());
        anterior = VisualizadorDeRelatorio::instalar(&visualizador);
    }
    void TearDown() override
    {
        // TearDown also runs for a skipped test, where nothing was installed and anterior is still
        // null. Otherwise the old viewer goes back before the fixture that holds visualizador is
        // destroyed.
        if (!IsSkipped())
            VisualizadorDeRelatorio::instalar(anterior);
        TelaDeCaixaNoBanco::TearDown();
    }

    static QDir pasta() { return QDir(ModuleVarnelo::ObBOSistema().ObVO().Ds_PathArquivos + QStringLiteral("/Inventario")); }
    static QStringList planilhas() { return pasta().entryList({QStringLiteral("*.xlsx")}, QDir::Files); }

    void abrir(bool transferencias)
    {
        // The option is stored before the company is read and the screen created, so each pass
        // works with its own setting.
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Ic_UtilizaTransferenciaEmbalagem = %1")
                     .arg(transferencias ? 1 : 0));
        empresaLida();
        tela = new GrupoProduto;
        ASSERT_TRUE(janela->abrir(tela));
    }
    void fechar()
    {
        tela->window()->findChild<QMdiArea*>()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
    // The group typed in the code box of the state's command and read by the
    // search button.
    void lerGrupo(const QString& codigo, const char* comando = "mnuEdicaoConsultar")
    {
        janela->menu(comando);
        digitar(codigo);
        teclar(Qt::Key_Return);
        // Space presses whatever has the focus, so the search button must have it first.
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        teclar(Qt::Key_Space);
        QCoreApplication::processEvents();
    }
    // Exportar pressed on the toolbar; the menu that pops up, if any, has
    // its item chosen. Returns where it popped (none: no menu).
    std::optional<QPoint> exportar(bool escolher = true)
    {
        // Stays empty when no menu pops up, which is how the callers tell the two outcomes apart.
        std::optional<QPoint> onde;
        PopUpExportacao& holder = PopUpExportacao::instancia();
        const auto conexao = QObject::connect(&holder, &PopUpHolder::submenuVaiAparecer, [&](QMenu& menu) {
            EXPECT_EQ(menu.objectName(), QStringLiteral("mnuGrupoProduto"));
            // The signal comes before the menu is up, so its position is read from a zero timer,
            // once events run again. The timer writes to the local onde, so this relies on trigger
            // below not returning until the menu has closed.
            QTimer::singleShot(0, &menu, [&menu, &onde, &holder, escolher] {
                onde = menu.pos();
                menu.close();
                if (escolher)
                    holder.item(QStringLiteral("mnuGrupoProdutoArquivoExcelParaInventarioEstoque"))->trigger();
            });
        });
        janela->edicao().botao(QStringLiteral("Exportar"))->trigger();
        // The holder is a shared instance that outlives this call. A connection left behind would
        // write to a dead local at the next export and handle the menu twice.
        QObject::disconnect(conexao);
        return onde;
    }
    int transferenciasNoMomento()
    {
        // Matches the exact moment of the clock, so it relies on the test clock standing still
        // between the export and this count.
        return contar(QStringLiteral("Cardex"), QStringLiteral("No_Tipo = %1 AND Dt_Emissao = %2")
                                                  .arg(static_cast<int>(SaidaTransfEmbalagem))
                                                  .arg(DialetoSql::date(Relogio::atual().agora())));
    }

    int32_t andamento() const { return tela->ObcihGerenciamentoFormulario()->No_Andamento(); }

    GrupoProduto* tela = nullptr;
    teste::VisualizadorQueGuarda visualizador;
    VisualizadorDeRelatorio* anterior = nullptr;
};

// The group must be the one read, its code unchanged: else the message and
// no menu, in the state it was.
TEST_F(ExportacaoDoGrupoTest, SemGrupoLidoNaoHaMenu)
{
    struct Caso {
        const char* nome;
        const char* comando;
        const char* lido;  // none: nothing read
        const char* digitadoDepois;
        int32_t estado;
    };
    const Caso casos[] = {
        {"código vazio", "mnuEdicaoConsultar", nullptr, "", 3},
        {"digitado e não lido", "mnuEdicaoConsultar", nullptr, "1", 3},
        {"mudado depois de lido", "mnuEdicaoConsultar", "1", "2", 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        abrir(false);
        // A new query after a read keeps the group read until the next search.
        if (c.lido)
            lerGrupo(QLatin1String(c.lido), c.comando);
        janela->menu(c.comando);
        TextBox& codigo = *tela->controle<TextBox>("Cd_GrupoProduto");
        codigo.setFocus();
        // Selected so that typing replaces the old code: "2" typed over "1" must give "2", not
        // "12". Typing nothing changes nothing, so the empty case needs a box that is already
        // empty, as the assertion below confirms.
        codigo.selectAll();
        digitar(QLatin1String(c.digitadoDepois));
        ASSERT_EQ(codigo.Text(), QLatin1String(c.digitadoDepois));
        caixas.esperar({AntesConsultar, QStringLiteral("Consultar registro"), vbOKOnly, vbExclamation}, vbOK);
        EXPECT_FALSE(exportar().has_value());
        // Zero pending proves that the expected box did appear.
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(andamento(), c.estado);
        fechar();
    }
    EXPECT_TRUE(planilhas().isEmpty());
}

// Read, the menu pops at 1100, 0 twips; its item transfers the packs only
// with the company option, then writes the group's sheet and shows its
// report.
TEST_F(ExportacaoDoGrupoTest, ExportaOGrupoLido)
{
    // The pass without transfers goes first: Cardex rows are not removed between passes, so one
    // written by the other pass would be counted here too.
    for (const bool comTransferencia : {false, true}) {
        SCOPED_TRACE(comTransferencia);
        abrir(comTransferencia);
        lerGrupo(QStringLiteral("1"));
        caixas.esperar({Exportado, QStringLiteral("Concluído"), vbOKOnly, vbInformation}, vbOK);
        const std::optional<QPoint> onde = exportar();
        ASSERT_TRUE(onde.has_value());
        // At 15 twips to the pixel, 1100 / 15 = 73.3, cut to 73.
        EXPECT_EQ(*onde, tela->mapToGlobal(QPoint(73, 0)));
        EXPECT_EQ(caixas.pendentes(), 0u);
        // One box of 12 is enough to take product 31 from -5 to 7, hence a single exit.
        EXPECT_EQ(transferenciasNoMomento(), comTransferencia ? 1 : 0);
        const QStringList salvas = planilhas();
        // Exactly one sheet, since its name is taken from the folder to build the title expected
        // below.
        ASSERT_EQ(salvas.size(), 1);
        ASSERT_EQ(visualizador.documentos.size(), 1u);
        const Documento& d = *visualizador.documentos.back();
        const QString titulo = d.paginas.at(0).textos(QStringLiteral("Nm_Relatorio")).value(0);
        EXPECT_EQ(titulo, QStringLiteral("INVENTÁRIO DE ESTOQUE EM:05/03/24 09:15:07 - ARQUIVO EXCEL:")
                              + pasta().filePath(salvas[0]).toUpper());
        EXPECT_TRUE(d.paginas.at(0).textos().contains(QStringLiteral("LUBRIFICANTES")));
        EXPECT_FALSE(d.paginas.at(0).textos().contains(QStringLiteral("FILTROS")));
        EXPECT_EQ(andamento(), 3);
        EXPECT_EQ(tela->controle<TextBox>("Cd_GrupoProduto")->Text(), QStringLiteral("1"));
        // The next pass again expects one sheet and one document, so both are cleared.
        pasta().remove(salvas[0]);
        visualizador.documentos.clear();
        fechar();
    }
}

// A group beyond 16 bits overflows before the sheet; a count folder that
// cannot be made (a file in its place) is reported once, naming it: no
// success message, no report.
TEST_F(ExportacaoDoGrupoTest, FalhasRelatadasUmaVez)
{
    struct Caso {
        const char* nome;
        const char* grupo;
        bool pastaBloqueada;
        const char* mensagem;
    };
    const Caso casos[] = {{"grupo acima de 32767", "40000", false, "Estouro"},
                          {"pasta que não se cria", "1", true,
                           "A pasta do inventário não existe e não pôde ser criada: "}};
    // The blocked case has to stay last: the file that takes the folder's place is removed only
    // after the loop.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        abrir(false);
        if (c.pastaBloqueada) {
            QDir(pasta()).removeRecursively();
            QFile bloqueio(pasta().path());
            ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
        }
        lerGrupo(QLatin1String(c.grupo));
        // The day's log keeps growing across cases, so only the text added after this length is
        // examined.
        const qsizetype antes = logDoDia().size();
        caixas.esperar(erro(QString::fromUtf8(c.mensagem) + (c.pastaBloqueada ? pasta().path() : QString())), vbOK);
        // Unlike the refusals for a group not read, these failures come after the menu, once its
        // item is chosen.
        ASSERT_TRUE(exportar().has_value());
        EXPECT_EQ(caixas.pendentes(), 0u);
        const QString log = logDoDia().mid(antes);
        EXPECT_EQ(log.count(QStringLiteral("Erro...............:")), 1) << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral(", GrupoProduto.ExportarArquivoExcelParaInventarioEstoque")))
            << log.toStdString();
        EXPECT_TRUE(planilhas().isEmpty());
        EXPECT_TRUE(visualizador.documentos.empty());
        EXPECT_EQ(andamento(), 3);
        fechar();
    }
    // Left there, the file would keep the next SetUp from making the folder.
    QFile::remove(pasta().path());
}

}  // namespace
