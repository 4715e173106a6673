/*
 * Drives the back office through menu entries and key presses and checks where the keys end up.
 * SetUp starts the program on a prepared database and logs in, so a test body begins with the main
 * window visible. Modal dialogs and message boxes hold up the code that opens them, so a test
 * queues its answer in modais or caixas before the key or menu that brings them up. Keys go to
 * whatever has the focus, which is why the focus is set or checked before typing. Loops over
 * several screens close each one before the next.
 */
#include "tests/RetaguardaNoBanco.h"

#include "AjusteOperacaoCupomFiscal.h"
#include "BOUsuario.h"
#include "BuscaGenerica.h"
#include "DialetoSql.h"
#include "DigitacaoNoFoco.h"
#include "ExecutorModalRoteirizado.h"
#include "MainWindowEditing.h"
#include "Principal.h"
#include "ProgramaVarnelo.h"
#include "Recebimento.h"
#include "Retrato.h"
#include "Senha.h"
#include "TextBox.h"
#include "VOUsuario.h"
#include "TabbedPages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

namespace {

using teste::DigitacaoNoFoco;

// The back office started as the program starts it, on company 1 with the
// office user ANA (password SEGREDO), logged in by the keyboard at the
// login the start opens. Nothing of the test hands the searches anything.
class TelasDaPartidaTest : public RetaguardaNoBanco {
protected:
    void SetUp() override
    {
        RetaguardaNoBanco::SetUp();
        if (IsSkipped())
            return;
        // Stored before Main runs, so the start already finds company 1 chosen.
        guardar([](VOSistema& vo) { vo.Cd_PessoaUsuaria = 1; });
        programa = std::make_unique<ProgramaVarnelo>();
        ASSERT_EQ(programa->Main({}), ModuleVarnelo::Resultado::Rodando);
        // A failed ASSERT inside entrar leaves entrar alone, but it is fatal, so GoogleTest still
        // does not run the test body.
        entrar();
    }
    void TearDown() override
    {
        // The program goes first, while the base still holds what it was started on. After a
        // skipped SetUp the pointer is null and the reset does nothing.
        programa.reset();
        RetaguardaNoBanco::TearDown();
    }

    void prepararBanco(db::Connection& c) override
    {
        // Activity 4731 goes in before the company row that is pointed at it, and person 41 before
        // the customer with the same number. The two groups and customer 41 are rows for the
        // searches that are run with lines to show.
        c.Execute(QStringLiteral("INSERT INTO AtividadeEconomica (Cd_AtividadeEconomica, Nm_AtividadeEconomica, "
                                 "Ic_VendeCombustiveis) VALUES ('4731', 'Posto', 1)"));
        c.Execute(QStringLiteral("UPDATE Pessoa SET Nm_Fantasia = 'posto' WHERE Cd_Pessoa = 1"));
        // Adds the company row just when it is missing, so a database that already has it gets no
        // duplicate. The UPDATE that follows then finds a row in either case.
        c.Execute(QStringLiteral("INSERT INTO EmpresaUsuaria (Cd_PessoaUsuaria) SELECT 1 WHERE NOT EXISTS "
                                 "(SELECT 1 FROM EmpresaUsuaria WHERE Cd_PessoaUsuaria = 1)"));
        c.Execute(QStringLiteral("UPDATE EmpresaUsuaria SET Cd_AtividadeEconomica = '4731'"));
        c.Execute(QStringLiteral("INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (1, 'COMBUSTIVEIS')"));
        c.Execute(QStringLiteral("INSERT INTO GrupoProduto (Cd_GrupoProduto, Nm_GrupoProduto) VALUES (2, 'LUBRIFICANTES')"));
        c.Execute(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (41, 'TRANSPORTADORA SAO JOSE LTDA')"));
        c.Execute(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, No_SituacaoCredito, Vl_Limite, "
                                 "Tx_DesNf, Tx_AcrNF) VALUES (1, 41, 2, 0, 0, 0)"));
        BOUsuario usuario;
        usuario.setObBOSistema(&sistema);
        VOUsuario& vo = usuario.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.Nm_Usuario = QStringLiteral("ANA");
        vo.setCd_Funcionario(42);
        vo.setDs_Senha(QStringLiteral("SEGREDO"));
        usuario.Incluir();
    }

    // "Entrar" chosen by the arrow, the user and the password typed, Enter.
    void entrar()
    {
        Senha& login = *programa->login();
        login.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&login));
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("OptEntrada(0)"));
        DigitacaoNoFoco::teclar(Qt::Key_Down);
        // At most five Tabs, so a login whose focus order does not reach Nm_Usuario ends at the
        // ASSERT below instead of looping forever.
        for (int i = 0; i < 5 && DigitacaoNoFoco::nomeDoFoco() != QLatin1String("Nm_Usuario"); ++i)
            DigitacaoNoFoco::teclar(Qt::Key_Tab);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Nm_Usuario"));
        DigitacaoNoFoco::digitar(QStringLiteral("ANA"));
        // This Return has to move the focus on to the password, because the next text is typed
        // wherever the focus is.
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        DigitacaoNoFoco::digitar(QStringLiteral("SEGREDO"));
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        // The main window being visible is the sign that the login was accepted; the rights below
        // are set on the user that it left in ObBOUsuario.
        ASSERT_TRUE(principal().isVisible());
        // Every screen of the table open to the user.
        VOUsuario& vo = ModuleVarnelo::ObBOUsuario().ObVO();
        // Five areas by four suffixes make twenty rights, from FlCProdutos_I to FlMCupomFiscal_E.
        // A screen added to these tests may need its area listed here.
        for (const char* area : {"FlCProdutos", "FlCUsuarios", "FlMFecCai", "FlCCliente", "FlMCupomFiscal"})
            for (const char* letra : {"_I", "_A", "_C", "_E"})
                vo.definir(QLatin1String(area) + QLatin1String(letra), Variant(int32_t(1)));
    }

    Principal& principal() const { return *programa->principal(); }
    // A menu entry of the main window, its edit options too.
    void menu(const char* nome) const
    {
        // Looks by object name through everything below the main window, so an entry deep in a
        // submenu is found without its path. A name that does not exist fails with that name in
        // the message.
        QAction* acao = principal().findChild<QAction*>(QLatin1String(nome));
        ASSERT_TRUE(acao) << nome;
        acao->trigger();
    }

    std::unique_ptr<ProgramaVarnelo> programa;
    teste::ExecutorModalRoteirizado modais;
};

// "?" in each kind of code field the back office has opens that table's
// search, whose title the person sees; closed without a choice, the field
// stays empty and nothing is recorded in the day's log.
TEST_F(TelasDaPartidaTest, InterrogacaoAbreABuscaEmCadaTela)
{
    struct Caso {
        const char* caso;
        std::function<QWidget*()> abrir;  // the screen shown, the field to type in
        const char* campo;
        const char* titulo;
        bool comLinhas = false;  // rows of the test's data to show
    };
    // Builds the opener of a case from two menu names. Events run between the two, so the screen
    // is up before the edit option acts on it; a null estado leaves the screen as it opened.
    const auto pelaJanela = [this](const char* item, const char* estado) {
        return [this, item, estado] {
            menu(item);
            QCoreApplication::processEvents();
            if (estado)
                menu(estado);
            return principal().Frame().activeSubWindow()->widget();
        };
    };
    const Caso casos[] = {
        {"RegisterScreen_GrupoNBM", pelaJanela("mnuCadGrupoNBM", "mnuEdicaoConsultar"), "Cd_GrupoNBM", "Busca por Grupo NBM"},
        {"Usuario", pelaJanela("mnuCadUsuario", "mnuEdicaoAlterar"), "Cd_Usuario", "Busca por Usuário"},
        {"Caixa", pelaJanela("mnuCadCaixa", "mnuEdicaoConsultar"), "Cd_Funcionario", "Busca por Caixa"},
        {"Recebimento",
         [this] {
             // This screen is put into the main window directly instead of through a menu entry;
             // from there the case goes on like the others.
             principal().edicao().mostrarFilha(new Recebimento);
             QCoreApplication::processEvents();
             menu("mnuEdicaoConsultar");
             return principal().Frame().activeSubWindow()->widget();
         },
         "No_Recebimento", "Busca por Recebimento"},
        {"EscolhaNaBuscaDaTela_Cliente_Codigo", pelaJanela("mnuCadCliente", "mnuEdicaoConsultar"), "Cd_Cliente",
         "Busca por Cliente", true},
        {"Produto_Grupo", pelaJanela("mnuCadProdutoServico", "mnuEdicaoIncluir"), "Cd_GrupoProduto",
         "Busca por Grupo de Mercadoria", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        QWidget* tela = c.abrir();
        ASSERT_TRUE(tela);
        auto* campo = tela->findChild<TextBox*>(QLatin1String(c.campo));
        ASSERT_TRUE(campo);
        tela->activateWindow();
        campo->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QLatin1String(c.campo));
        // If no search opens, the script below stays queued after this pass ends. Sharing the
        // string keeps it alive for the script, and it stays empty here, so the title comparison
        // fails.
        auto visto = std::make_shared<QString>();
        modais.esperar(QStringLiteral("BuscaGenerica"), [visto, &c](QDialog& d) {
            *visto = d.windowTitle();
            if (c.comLinhas) {
                // The search has to run before the picture is taken, or its grid would have no
                // rows to show.
                static_cast<BuscaGenerica&>(d).cmdPesquisar_Click();
                teste::fotografar(d, QStringLiteral("Busca_") + QString::fromUtf8(c.caso));
            }
            d.close();
        });
        DigitacaoNoFoco::digitar(QStringLiteral("?"));
        QCoreApplication::processEvents();
        EXPECT_EQ(*visto, QString::fromUtf8(c.titulo));
        // The count of executed scripts grows over the whole test, so it is compared with the
        // position in the table: Caixa is at index 2 and expects 3.
        EXPECT_EQ(modais.executados().size(), qsizetype(&c - casos + 1)) << "no search opened";
        EXPECT_TRUE(campo->Text().isEmpty());
        menu("mnuEdicaoCancelar");
        // With the old window gone, activeSubWindow in the next case can only be that case's own
        // screen.
        principal().Frame().closeAllSubWindows();
        QCoreApplication::processEvents();
    }
    // Read once after the loop, so it covers the six screens together.
    EXPECT_FALSE(logDoDia().contains(QStringLiteral("KeyPress"))) << logDoDia().toStdString();
}

// "?" in the customer of the coupon's adjustment, shown modally as its
// opener shows it, once the coupon is read: the person search.
TEST_F(TelasDaPartidaTest, InterrogacaoNoAjusteDoCupomAbreABusca)
{
    sistema.AbrirConexao(QStringLiteral("Teste"));
    // The single arg fills both %1 places, so the issue date and the movement date are the same
    // day, 5 March 2024. Printer 1 and coupon 4700 are what the dialog is given below to find this
    // row.
    sistema.ObVO().ConnectionDb().Execute(
        QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                       "Dt_Movimento, Hr_Emissao, Tp_Venda, Vl_TotalLiquido, Vl_Total, FL_Fechada, Ic_Excluido) "
                       "VALUES (1, 1, 4700, %1, %1, '10:00:00', 11, 120, 120, 'N', 0)")
            .arg(DialetoSql::date(Data::civil(QDate(2024, 3, 5)))));
    sistema.FecharConexao(QStringLiteral("Teste"));
    auto visto = std::make_shared<QString>();
    // Runs while MostrarModal is holding this function, so capturing the locals by reference is
    // sound: they outlive the dialog.
    modais.esperar(QStringLiteral("AjusteOperacaoCupomFiscal"), [&](QDialog& d) {
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("No_Impressora"));
        for (const char* parte : {"1", "4700", "", ""}) {
            DigitacaoNoFoco::digitar(QLatin1String(parte));
            DigitacaoNoFoco::teclar(Qt::Key_Return);
        }
        QCoreApplication::processEvents();
        // The customer has to have the focus by now; otherwise the "?" would be typed into another
        // field and prove nothing about this one.
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_Cliente"));
        // Queued from inside the running script, because the search opens on top of this dialog,
        // as a second modal. It closes before the typing of "?" returns, and then the dialog
        // itself can be closed.
        modais.esperar(QStringLiteral("BuscaGenerica"), [visto](QDialog& busca) {
            *visto = busca.windowTitle();
            busca.close();
        });
        DigitacaoNoFoco::digitar(QStringLiteral("?"));
        QCoreApplication::processEvents();
        static_cast<AjusteOperacaoCupomFiscal&>(d).cmdFecharSemGravar_Click();
    });
    AjusteOperacaoCupomFiscal ajuste(&principal());
    ajuste.MostrarModal();
    EXPECT_EQ(*visto, QStringLiteral("Busca por Pessoa"));
}

// The letters marked "&" anywhere a person can reach them from the screen:
// its buttons, labels and pages, and the main window's menus.
QString letrasTomadas(const QWidget& tela, const QMenuBar& menus)
{
    QStringList legendas;
    for (const QAbstractButton* b : tela.findChildren<QAbstractButton*>())
        legendas << b->text();
    for (const QLabel* l : tela.findChildren<QLabel*>())
        legendas << l->text();
    for (const QTabBar* abas : tela.findChildren<QTabBar*>())
        for (int i = 0; i < abas->count(); ++i)
            legendas << abas->tabText(i);
    // These are the titles on the menu bar, not the entries inside each menu, whose letters count
    // only once that menu is open.
    for (const QAction* a : menus.actions())
        legendas << a->text();
    QString letras;
    // A caption such as "&Dados" yields Alt+D, and key() drops the Alt and leaves D. Captions
    // without a mark yield an empty sequence and add nothing. A letter marked twice appears twice,
    // which does not matter to a contains check.
    for (const QString& l : legendas)
        if (const QKeySequence marcada = QKeySequence::mnemonic(l); !marcada.isEmpty())
            letras += QChar(marcada[0].key());
    return letras;
}

QStringList textosDasCaixas(const QWidget& tela)
{
    // One entry for each line edit below the screen, such as Nm_Pessoa=NOME, so a stray character
    // in any box makes two snapshots differ.
    QStringList textos;
    for (const QLineEdit* caixa : tela.findChildren<QLineEdit*>())
        textos << caixa->objectName() + QLatin1Char('=') + caixa->text();
    // The pages move their controls about; the texts are what counts.
    textos.sort();
    return textos;
}

// An Alt+letter the screen or the main window marks does what its mark
// says; one nobody marks does nothing: no box of the screen gets a
// character, the focus stays where it was.
TEST_F(TelasDaPartidaTest, AltComLetraDeNinguemNaoDigita)
{
    struct Caso {
        const char* menu;
        const char* campo;  // where the record's text is typed first
        Qt::Key propria;
        std::function<bool(QWidget&)> fezOQueDiz;
    };
    // Pages count from 0, so naPagina(1) asks whether the second page is showing.
    const auto naPagina = [](int pagina) {
        return [pagina](QWidget& tela) { return tela.findChild<TabbedPages*>()->currentIndex() == pagina; };
    };
    const Caso casos[] = {
        {"mnuCadCliente", "Nm_Pessoa", Qt::Key_D, naPagina(1)},
        {"mnuCadUsuario", "Nm_Usuario", Qt::Key_V, naPagina(1)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.menu);
        menu(c.menu);
        QCoreApplication::processEvents();
        menu("mnuEdicaoIncluir");
        QWidget& tela = *principal().Frame().activeSubWindow()->widget();
        auto* campo = tela.findChild<TextBox*>(QLatin1String(c.campo));
        ASSERT_TRUE(campo);
        campo->setFocus();
        QCoreApplication::processEvents();
        DigitacaoNoFoco::digitar(QStringLiteral("NOME"));
        const QString tomadas = letrasTomadas(tela, *principal().menuBar());
        ASSERT_TRUE(tomadas.contains(QChar(c.propria))) << tomadas.toStdString();
        // Takes the first letter from A on that nobody marks: with A, B and D taken it is C. If
        // all 26 were taken it would step past Z, and the ASSERT stops the test there.
        QChar ninguem = QLatin1Char('A');
        while (tomadas.contains(ninguem))
            ninguem = QChar(ninguem.unicode() + 1);
        ASSERT_LE(ninguem, QLatin1Char('Z'));
        const QStringList antes = textosDasCaixas(tela);
        // Shows that the snapshot does hold the typed text; without it, equal snapshots before and
        // after could both be missing the field.
        ASSERT_TRUE(antes.contains(QLatin1String(c.campo) + QStringLiteral("=NOME")));
        DigitacaoNoFoco::teclar(Qt::Key(ninguem.unicode()), Qt::AltModifier);
        // Gives a late effect of the key time to arrive before the test concludes that nothing
        // happened.
        QTest::qWait(50);
        EXPECT_EQ(textosDasCaixas(tela), antes) << "Alt+" << ninguem.toLatin1();
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QLatin1String(c.campo));
        DigitacaoNoFoco::teclar(c.propria, Qt::AltModifier);
        QTest::qWait(250);
        EXPECT_TRUE(c.fezOQueDiz(tela));
        // Changing the page must not type the letter either, so the same snapshot still has to
        // match.
        EXPECT_EQ(textosDasCaixas(tela), antes);
        principal().Frame().closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

// After "Erro na data" the period dialog closes with its box; the keys
// typed next reach the field of the screen open in the main window.
TEST_F(TelasDaPartidaTest, TeclasDepoisDaCaixaVaoParaATelaAtiva)
{
    menu("mnuCadCliente");
    QCoreApplication::processEvents();
    auto* codigo = principal().Frame().activeSubWindow()->widget()->findChild<TextBox*>(QStringLiteral("Cd_Cliente"));
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_Cliente"));
    modais.esperar(QStringLiteral("PeriodoDiaMesAno"), [](QDialog& d) {
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        // An active window is not enough: the focus must already be inside the dialog, or the
        // first digits would go elsewhere.
        ASSERT_TRUE(QTest::qWaitFor([&] { return d.isAncestorOf(QApplication::focusWidget()); }, 1000));
        DigitacaoNoFoco::digitar(QStringLiteral("05032024"));
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        // The final date is earlier than the initial one, 4 March against 5 March 2024, which is
        // what brings up the box once Alt+O confirms.
        DigitacaoNoFoco::digitar(QStringLiteral("04032024"));
        DigitacaoNoFoco::teclar(Qt::Key_O, Qt::AltModifier);
        QTest::qWait(250);
    });
    // Queued before the menu entry is triggered, since the dialog and its box both run inside that
    // call.
    caixas.esperar({QStringLiteral("Data final nao pode ser menor que a inicial."), QStringLiteral("Erro na data"),
                    vbOKOnly, vbExclamation},
                   vbOK);
    menu("mnuMovConferenciaMovimentoDiario");
    QTest::qWait(50);
    // Nothing pending means the box did appear; without this check the test could pass with the
    // dialog never having complained.
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_Cliente"));
    // Typing confirms by its result what the focus name says: the digits reach the customer field
    // of the screen behind.
    DigitacaoNoFoco::digitar(QStringLiteral("12"));
    EXPECT_EQ(codigo->Text(), QStringLiteral("12"));
}

// Esc never closes a screen of the main window: from the first field, or
// walked back through the record's fields from further on, it stops at the
// first and stays there, the screen open with what was typed, asking nothing.
TEST_F(TelasDaPartidaTest, EscNuncaFechaATela)
{
    struct Caso {
        const char* menu;
        const char* estado;
        const char* campo;  // typed in, Enter, then Esc; none: Esc at the first field
    };
    const Caso casos[] = {
        {"mnuCadCliente", nullptr, nullptr},
        {"mnuCadGrupoNBM", "mnuEdicaoConsultar", nullptr},
        {"mnuCadUsuario", "mnuEdicaoIncluir", "Nm_Usuario"},
        {"mnuCadProdutoServico", "mnuEdicaoIncluir", "Nm_Produto"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.menu);
        menu(c.menu);
        QCoreApplication::processEvents();
        if (c.estado)
            menu(c.estado);
        // QPointer turns null when the widget is destroyed, so the checks after Esc can tell a
        // closed screen without touching a dangling pointer.
        const QPointer<QWidget> tela(principal().Frame().activeSubWindow()->widget());
        if (c.campo) {
            tela->findChild<TextBox*>(QLatin1String(c.campo))->setFocus();
            DigitacaoNoFoco::digitar(QStringLiteral("NOME"));
            DigitacaoNoFoco::teclar(Qt::Key_Return);
        }
        // mostradas keeps the boxes of the earlier cases too, so the size before Esc is the base
        // for seeing whether a new one came up.
        const size_t antesDoEsc = caixas.mostradas().size();
        // Walks back until Esc no longer moves the focus. The field reached is noted, and three
        // more Esc there must change nothing, which catches a screen that closes on a repeated Esc
        // at its first field.
        DigitacaoNoFoco::andarAteParar(Qt::Key_Escape);
        const QString primeira = DigitacaoNoFoco::nomeDoFoco();
        for (int i = 0; i < 3; ++i) {
            DigitacaoNoFoco::teclar(Qt::Key_Escape);
            QCoreApplication::processEvents();
        }
        // Fatal, as is the null check after it, because the lines below use the screen through
        // tela.
        ASSERT_EQ(principal().Frame().subWindowList().size(), 1) << "Esc closed the screen";
        ASSERT_FALSE(tela.isNull());
        EXPECT_TRUE(tela->isVisible());
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), primeira);
        if (c.campo) {
            EXPECT_EQ(tela->findChild<TextBox*>(QLatin1String(c.campo))->Text(), QStringLiteral("NOME"));
        }
        EXPECT_EQ(caixas.mostradas().size(), antesDoEsc);
        principal().Frame().closeAllSubWindows();
        QCoreApplication::processEvents();
    }
}

}  // namespace
