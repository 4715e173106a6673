/*
 * Opens real preview windows on a three-page listing and works them by mouse and keyboard, as a
 * user would. The viewer returns at once and leaves the window behind, so abrir finds it by
 * comparing the windows before and after, and TearDown closes what remains. Printing is replaced
 * by a function that notes what it was given, and modal dialogs are answered by a script
 * registered before the key that opens them. Since those keys go to the focused widget, the window
 * has to be active first.
 */
#include "CaixaMensagemRoteirizada.h"
#include "ImpressorasDeTeste.h"
#include "Data.h"
#include "ElementosDeLayout.h"
#include "ExecutorModalRoteirizado.h"
#include "DigitacaoNoFoco.h"
#include "JanelaDeRelatorio.h"
#include "Paginador.h"
#include "VisualizadorDeRelatorioQt.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Printers of these names, the first the default.
teste::ImpressorasDeTeste impressoras(const QStringList& nomes = {QStringLiteral("Laser"), QStringLiteral("Epson lx-300")})
{
    std::vector<ImpressoraDoSistema> lista;
    for (const QString& n : nomes)
        lista.push_back({n, {}, {}});
    return teste::ImpressorasDeTeste(std::move(lista));
}

// A listing of 150 numbered lines: three pages.
std::shared_ptr<const Documento> listagem()
{
    Layout l;
    l.legenda = QStringLiteral("Listagem de teste");
    l.secoes << el::secao(Secao::Tipo::Detalhe, QStringLiteral("D"), 240,
                          {el::campo(QStringLiteral("N"), 0, 0, 2000, Alinhamento::Esquerda, QStringLiteral("\"LINHA \"0"))});
    Conjunto linhas{QStringLiteral("L"), {QStringLiteral("N")}, {}};
    for (int i = 1; i <= 150; ++i)
        linhas.registros << Registro{{int32_t(i)}, {}};
    return std::make_shared<Documento>(Paginador(l, Data::civil(QDate(2024, 1, 2), QTime(9, 0))).paginar(linhas));
}

// Counts only visible windows, so one already closed but not yet destroyed is left out.
QList<JanelaDeRelatorio*> janelas()
{
    QList<JanelaDeRelatorio*> r;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* j = qobject_cast<JanelaDeRelatorio*>(w); j && j->isVisible())
            r << j;
    return r;
}

class JanelaDeRelatorioTest : public ::testing::Test {
protected:
    // Preview windows outlive the test body and would be counted by the next test. The print
    // function is dropped too, because the tests install lambdas that refer to their own local
    // variables, which are gone by now.
    void TearDown() override
    {
        for (JanelaDeRelatorio* j : janelas())
            j->close();
        QApplication::processEvents();
        JanelaDeRelatorio::instalarImpressao({});
    }

    // Returns the window that wasn't there before the call, or null after recording a failure.
    // Earlier previews may stay open, so taking the first window found wouldn't do.
    JanelaDeRelatorio* abrir()
    {
        const QList<JanelaDeRelatorio*> antes = janelas();
        // The viewer is a temporary destroyed at the end of this statement, so the window can't
        // depend on it.
        VisualizadorDeRelatorioQt().mostrar(listagem());
        JanelaDeRelatorio* j = nullptr;
        for (JanelaDeRelatorio* nova : janelas())
            if (!antes.contains(nova))
                j = nova;
        if (!j) {
            ADD_FAILURE() << "no new window";
            return nullptr;
        }
        // Without an active window QApplication::focusWidget can be null, and the tests that send
        // keys to it would crash.
        j->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(j));
        return j;
    }
    static QString posicao(JanelaDeRelatorio* j) { return j->findChild<QLabel*>("lblPagina")->text(); }
    static void clicar(JanelaDeRelatorio* j, const char* botao)
    {
        QTest::mouseClick(j->findChild<QPushButton*>(QLatin1String(botao)), Qt::LeftButton);
    }
};

TEST_F(JanelaDeRelatorioTest, CadaRelatorioAbreSuaJanelaSemPrenderQuemChamou)
{
    JanelaDeRelatorio* primeira = abrir();
    JanelaDeRelatorio* segunda = abrir();
    ASSERT_EQ(janelas().size(), 2);
    EXPECT_NE(primeira, segunda);
    for (JanelaDeRelatorio* j : {primeira, segunda}) {
        EXPECT_FALSE(j->isModal());
        EXPECT_EQ(j->windowTitle(), QStringLiteral("Listagem de teste"));
    }
    primeira->close();
    QApplication::processEvents();
    // Closing one preview must leave the other open and still on its first page.
    EXPECT_EQ(janelas(), QList<JanelaDeRelatorio*>{segunda});
    EXPECT_EQ(posicao(segunda), QStringLiteral("Página 1 de 3"));
}

// Esc closes the preview wherever its focus is.
TEST_F(JanelaDeRelatorioTest, EscFechaAJanela)
{
    for (const char* foco : {"cboZoom", "cmdProxima", "imgPagina"}) {
        SCOPED_TRACE(foco);
        JanelaDeRelatorio* j = abrir();
        ASSERT_TRUE(j);
        auto* w = j->findChild<QWidget*>(QLatin1String(foco));
        // Qt::NoFocus is the lowest policy value, so the maximum gives every widget at least
        // TabFocus and leaves a higher policy as it was. The page image can then be tried like the
        // others.
        w->setFocusPolicy(std::max(w->focusPolicy(), Qt::TabFocus));
        w->setFocus();
        // Checked before the key is sent, or Esc could close the window from another widget and
        // the case would prove nothing.
        ASSERT_EQ(teste::DigitacaoNoFoco::nomeDoFoco(), QLatin1String(foco));
        teste::DigitacaoNoFoco::teclar(Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(janelas().isEmpty());
        // If Esc failed, the window is closed here so that the next focus case starts with none
        // open.
        for (JanelaDeRelatorio* aberta : janelas())
            aberta->close();
        QApplication::processEvents();
    }
}

TEST_F(JanelaDeRelatorioTest, PaginasPelosBotoes)
{
    JanelaDeRelatorio* j = abrir();
    struct Passo { const char* botao; const char* posicao; };
    // The route pushes past both ends: next on page 3 stays on 3, and previous on page 1 stays on
    // 1.
    for (const Passo p : {Passo{"cmdProxima", "Página 2 de 3"}, {"cmdUltima", "Página 3 de 3"},
                          {"cmdProxima", "Página 3 de 3"}, {"cmdAnterior", "Página 2 de 3"},
                          {"cmdPrimeira", "Página 1 de 3"}, {"cmdAnterior", "Página 1 de 3"}}) {
        clicar(j, p.botao);
        EXPECT_EQ(posicao(j), QString::fromUtf8(p.posicao)) << p.botao;
    }
}

TEST_F(JanelaDeRelatorioTest, ImprimirNaImpressoraEscolhida)
{
    // Kept in a variable because the list of printers must stay in place while the preview and its
    // dialog use it.
    teste::ImpressorasDeTeste catalogo = impressoras();
    QString impressora;
    qsizetype paginas = 0;
    // Takes the place of real printing and keeps the printer name and page count for the checks
    // below.
    JanelaDeRelatorio::instalarImpressao([&](const Documento& d, const QString& nome) {
        impressora = nome;
        paginas = d.paginas.size();
    });
    teste::ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("DialogoImprimir"), [](QDialog& d) {
        // Row 1 is the second printer. Choosing one that isn't the default shows that the user's
        // choice reaches the print function.
        d.findChild<QListWidget*>(QStringLiteral("lstImpressoras"))->setCurrentRow(1);
        d.accept();
    });
    abrir();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
    // The dialog may open only when events run, so the test waits up to a second for the name to
    // arrive.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !impressora.isEmpty(); }, 1000));
    EXPECT_EQ(impressora, QStringLiteral("Epson lx-300"));
    EXPECT_EQ(paginas, 3);
}

// With no printer installed "Imprimir" says so, prints nothing and leaves
// the preview open on its page.
TEST_F(JanelaDeRelatorioTest, ImprimirSemImpressoraInstaladaAvisa)
{
    teste::ImpressorasDeTeste catalogo = impressoras({});
    bool imprimiu = false;
    JanelaDeRelatorio::instalarImpressao([&](const Documento&, const QString&) { imprimiu = true; });
    teste::CaixaMensagemRoteirizada caixa;
    caixa.esperar({QStringLiteral("Nenhuma impressora instalada."), QStringLiteral("Imprimir"), vbOKOnly, vbExclamation},
                  vbOK);
    // No dialog is scripted, since the warning is expected in place of the printer list.
    teste::ExecutorModalRoteirizado executor;
    JanelaDeRelatorio* j = abrir();
    // Moves off page 1 first; otherwise a preview that went back to the start would look the same
    // as one that stayed put.
    clicar(j, "cmdProxima");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return caixa.pendentes() == 0; }, 1000));
    EXPECT_FALSE(imprimiu);
    EXPECT_EQ(janelas(), QList<JanelaDeRelatorio*>{j});
    EXPECT_EQ(posicao(j), QStringLiteral("Página 2 de 3"));
}

TEST_F(JanelaDeRelatorioTest, SalvarPdfPeloDialogoDeArquivo)
{
    QTemporaryDir pasta;
    // Chosen without an extension on purpose: the file must appear as listagem.pdf.
    const QString escolhido = pasta.filePath(QStringLiteral("listagem"));
    teste::ExecutorModalRoteirizado executor;
    executor.esperar(QStringLiteral("DialogoSalvarArquivo"), [&](QDialog& d) {
        static_cast<QFileDialog&>(d).selectFile(escolhido);
        d.accept();
    });
    abrir();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    const QString pdf = escolhido + QStringLiteral(".pdf");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(pdf); }, 2000));
    QProcess texto;
    // Needs the pdftotext program on the path; the hyphen sends the text to standard output. If it
    // can't start, the wait returns false and the test stops here.
    texto.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(30000));
    const QString lido = QString::fromUtf8(texto.readAllStandardOutput());
    for (const char* linha : {"LINHA 1\n", "LINHA 75", "LINHA 150"})
        EXPECT_TRUE(lido.contains(QLatin1String(linha))) << linha;
}

}  // namespace
