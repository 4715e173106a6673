#include "../ServicoDeTeste.h"
#include "../login/LoginNoBanco.h"

#include "BOCupomFiscal.h"
#include "BOEmpresaUsuaria.h"
#include "BPFaturamento.h"
#include "Caminhos.h"
#include "SimuladorECF.h"
#include "ComboBox.h"
#include "ConexaoAberta.h"
#include "DigitacaoNoFoco.h"
#include "EstacaoDemo.h"
#include "ExecutorModalRoteirizado.h"
#include "ProgramaZAV.h"
#include "Retrato.h"
#include "TextosCortados.h"
#include "VariavelDeAmbiente.h"

#include <QApplication>
#include <QMenu>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

constexpr int Prazo = 30000;        // ms: the whole road, far beyond what it takes
constexpr int NaoTerminou = -1000;  // the loop's code when the program never ended it

// The point of sale as the program wires it, in this process, on the
// demonstration station prepared in a program folder of the test (embedded
// database, so the road runs once, on SQLite), a fake clock and scripted
// boxes. The cashier's actions run inside the event loop, one event each,
// as they would come; the program ends that loop itself.
class ProgramaZAVTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!estacaoNoBanco() && teste::emPostgreSQL())
            GTEST_SKIP() << "a estacao de demonstracao tem banco embutido";
        m_esquemaAnterior = db::Esquema::atual();
        Catalogo::padrao().tornarAtual();
        ASSERT_NO_FATAL_FAILURE(prepararEstacao());
        programa = std::make_unique<ProgramaZAV>();
        ASSERT_EQ(programa->Main({}), Partida::Resultado::Rodando);
    }

    // The demonstration station of the run command; a case may prepare
    // another station, on the engine under test.
    virtual bool estacaoNoBanco() const { return false; }
    virtual void prepararEstacao() { ASSERT_EQ(EstacaoDemo::preparar(), EstacaoDemo::Preparo::Preparada); }

    void TearDown() override
    {
        if (IsSkipped())
            return;
        // As the program's own end: the windows first, then the module's objects.
        programa.reset();
        Vexo::Descarregar();
        db::Esquema::instalar(m_esquemaAnterior);
    }

    // A window of the program by its name, as it is on the screen.
    template <class Janela>
    static Janela& janela(const char* nome)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(nome))
                if (auto* j = qobject_cast<Janela*>(w))
                    return *j;
        throw std::runtime_error(std::string("janela ausente: ") + nome);
    }
    static Senha& login() { return janela<Senha>("Senha"); }
    static QMainWindow& principal() { return janela<QMainWindow>("Principal"); }
    static QAction& menu(const char* nome) { return *principal().findChild<QAction*>(QLatin1String(nome)); }

    // Typed into the login as the cashier types: lower case letters too.
    static void entrar(const QString& usuario, const QString& senha)
    {
        Senha& l = login();
        auto* campoUsuario = l.controle<TextBox>("Nm_Usuario");
        campoUsuario->clear();
        QTest::keyClicks(campoUsuario, usuario);
        QTest::keyClicks(l.controle<TextBox>("Ds_Senha"), senha);
        QTest::mouseClick(l.controle<QPushButton>("cmdOk"), Qt::LeftButton);
    }

    // Runs the steps in the event loop, each as an event of its own queued by
    // the one before; the code the loop ended with. Steps after the end do
    // not run: `feitos` tells how many did.
    int rodar(std::vector<std::function<void()>> passos)
    {
        m_passos = std::move(passos);
        QTimer::singleShot(0, &m_contexto, [this] { proximo(); });
        QTimer::singleShot(Prazo, &m_contexto, [] { QCoreApplication::exit(NaoTerminou); });
        return QApplication::exec();
    }

    // The open shifts but the demonstration's own attendant shift.
    int caixasAbertos() const
    {
        BOSistema& sistema = Vexo::ObBOSistema();
        sistema.AbrirConexao(QStringLiteral("Teste"));
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT COUNT(*) AS v FROM Caixa WHERE Cd_Situacao = %1 AND Cd_Caixa <> %2")
                    .arg(int(Cd_SituacaoAberto))
                    .arg(EstacaoDemo::Turno),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        const int32_t n = rs.valor(QStringLiteral("v")).paraLong();
        sistema.FecharConexao(QStringLiteral("Teste"));
        return n;
    }

    teste::PastaDeProgramaTemporaria pasta;
    teste::VariavelDeAmbiente execucao{"XDG_RUNTIME_DIR", pasta.caminho(QStringLiteral("run"))};
    teste::VariavelDeAmbiente drive{"VEXO_DRIVE_C", pasta.caminho(QStringLiteral("drive_c"))};
    RelogioFalso relogio{Data::civil(QDate(2024, 3, 5), QTime(9, 15, 7))};
    teste::CaixaMensagemRoteirizada caixas;
    std::unique_ptr<ProgramaZAV> programa;
    size_t feitos = 0;

private:
    void proximo()
    {
        m_passos.at(feitos++)();
        if (feitos < m_passos.size())
            QTimer::singleShot(0, &m_contexto, [this] { proximo(); });
    }

    std::vector<std::function<void()>> m_passos;
    QObject m_contexto;  // pending steps die with the case
    const db::Esquema* m_esquemaAnterior = nullptr;
};

const char* const MenusDeVenda[] = {"mnuVender", "mnuCancelarVenda", "mnuSuprirCaixa", "mnuSangrarCaixa",
                                    "mnuImpressoraCupomFiscal", "mnuRelatorios"};

// The demo cashier enters but declines today's new shift: the main window
// shows with the sale menus closed. The change of user brings the login back
// with its count at 0 (the next login counts 1, not 2); the second login
// creates the shift and opens the sale menus; "Sair" ends the loop with 0.
TEST_F(ProgramaZAVTest, EntraTrocaDeUsuarioEntraDeNovoESai)
{
    EXPECT_TRUE(login().isVisible());
    EXPECT_FALSE(principal().isVisible());
    caixas.esperar(caixas::caixaNaoExiste, vbNo);
    caixas.esperar(caixas::caixaNaoExiste, vbYes);
    const auto menusDeVenda = [](bool habilitados) {
        for (const char* nome : MenusDeVenda)
            EXPECT_EQ(menu(nome).isEnabled(), habilitados) << nome;
    };

    const int codigo = rodar({
        [] { entrar(QStringLiteral("caixa"), EstacaoDemo::Senha); },
        [&] {
            EXPECT_TRUE(principal().isVisible());
            EXPECT_FALSE(login().isVisible());
            EXPECT_TRUE(Vexo::Ic_UsuarioLogado());
            EXPECT_EQ(Vexo::ObBOUsuario().ObVO().Cd_Usuario, EstacaoDemo::Usuario);
            menusDeVenda(false);
            EXPECT_EQ(caixasAbertos(), 0);
            EXPECT_EQ(login().Qt_Tentativas(), 1);
            menu("mnuLogoff").trigger();
        },
        [] {
            EXPECT_TRUE(login().isVisible());
            EXPECT_FALSE(principal().isVisible());
            EXPECT_FALSE(Vexo::Ic_UsuarioLogado());
            EXPECT_EQ(login().Qt_Tentativas(), 0);
            entrar(EstacaoDemo::Login, EstacaoDemo::Senha);
        },
        [&] {
            EXPECT_TRUE(principal().isVisible());
            EXPECT_FALSE(login().isVisible());
            EXPECT_TRUE(Vexo::Ic_UsuarioLogado());
            menusDeVenda(true);
            EXPECT_EQ(caixasAbertos(), 1);
            EXPECT_EQ(login().Qt_Tentativas(), 1);
            menu("mnuSair").trigger();
        },
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(feitos, 4u);
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// Two wrong passwords leave the login open; the third ends the loop with
// code 0 before the main window ever shows.
TEST_F(ProgramaZAVTest, TerceiraSenhaErradaEncerra)
{
    for (int tentativa = 1; tentativa <= 3; ++tentativa)
        caixas.esperar(caixas::senhaInvalida(tentativa), vbOK);
    caixas.esperar(caixas::abortado, vbOK);
    const auto errada = [] {
        EXPECT_TRUE(login().isVisible());
        entrar(EstacaoDemo::Login, QStringLiteral("4321"));
    };

    const int codigo = rodar({errada, errada, errada});
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(feitos, 3u);
    EXPECT_FALSE(principal().isVisible());
    EXPECT_FALSE(Vexo::Ic_UsuarioLogado());
    EXPECT_EQ(caixasAbertos(), 0);
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// "Menu Fiscal" by its access key, Alt+M, on the login window and on the
// main window; there the arrows from its first entry, Down seven times, to
// "Movimento por ECF", and Enter opens its dialog on the printer's list,
// Tab walking the period, the drive, the folders and "OK" to "Cancelar".
TEST_F(ProgramaZAVTest, MenuFiscalPeloAltM)
{
    using teste::DigitacaoNoFoco;
    caixas.esperar(caixas::caixaNaoExiste, vbYes);
    teste::ExecutorModalRoteirizado modais;
    QString titulo, foco;
    QStringList tabs;
    modais.esperar(QStringLiteral("OpcoesECF2"), [&](QDialog& d) {
        titulo = d.windowTitle();
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_TRUE(QTest::qWaitFor([&] { return d.isAncestorOf(QApplication::focusWidget()); }, 1000));
        foco = DigitacaoNoFoco::nomeDoFoco();
        for (int i = 0; i < 14 && DigitacaoNoFoco::nomeDoFoco() != QLatin1String("CancelButton"); ++i) {
            DigitacaoNoFoco::teclar(Qt::Key_Tab);
            tabs << DigitacaoNoFoco::nomeDoFoco();
        }
        DigitacaoNoFoco::teclar(Qt::Key_Space);
    });
    // The menu Alt+M opens, and the entry lit after `descidas` Downs.
    const auto abrirEDescer = [](int descidas) {
        DigitacaoNoFoco::teclar(Qt::Key_M, Qt::AltModifier);
        QWidget* menu = QApplication::activePopupWidget();
        EXPECT_NE(menu, nullptr) << "Alt+M opens no menu";
        if (!menu)
            return QString();
        EXPECT_EQ(menu->objectName(), QStringLiteral("mnuFiscal"));
        for (int i = 0; i < descidas; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        const QAction* acesa = static_cast<QMenu*>(menu)->activeAction();
        return acesa ? acesa->objectName() : QString();
    };
    QString noLogin, naPrincipal;
    rodar({
        [&] {
            login().activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&login()));
            noLogin = abrirEDescer(0);
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        },
        [] { entrar(EstacaoDemo::Login, EstacaoDemo::Senha); },
        [&] {
            principal().activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&principal()));
            principal().setFocus();
            naPrincipal = abrirEDescer(7);
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
        },
        [] { menu("mnuSair").trigger(); },
    });
    EXPECT_EQ(feitos, 4u);
    EXPECT_FALSE(noLogin.isNull());
    EXPECT_EQ(naPrincipal.toStdString(), "mnuFiscalMovimentoPorECF");
    EXPECT_EQ(titulo.toStdString(), "Movimento por ECF");
    EXPECT_EQ(foco.toStdString(), "No_Impressora");
    // A date takes a Tab for each of its day, month and year.
    EXPECT_EQ(tabs.join(u' ').toStdString(),
              "Dt_Inicial Dt_Inicial Dt_Inicial Dt_Final Dt_Final Dt_Final Drive Dir OKButton CancelButton");
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// The station the run command and the server command make, on the
// engine under test, with the office's demonstration rows (its lubricant
// sold by the unit at 25,00); `completar` adds a case's own rows there.
class EstacaoDoComandoTest : public ProgramaZAVTest {
protected:
    // The main window shown and active, F5 opens the sale on its first field.
    static void abrirAVendaPeloF5()
    {
        ASSERT_TRUE(principal().isVisible());
        principal().activateWindow();
        QApplication::setActiveWindow(&principal());
        principal().setFocus();
        teste::DigitacaoNoFoco::teclar(Qt::Key_F5);
    }

    bool estacaoNoBanco() const override { return true; }
    void prepararEstacao() override
    {
        if (!banco.disponivel())
            GTEST_SKIP() << "no database server";
        // The embedded file in the program folder, or a server's database.
        const EstacaoDemo::Banco noServidor = [this](VOSistema& vo) {
            banco.apontar(vo);
            vo.ServidorBdPadrao = vo.ServidorBd;
        };
        const bool servidor = teste::emPostgreSQL();
        ASSERT_EQ(EstacaoDemo::preparar(servidor ? noServidor : EstacaoDemo::Banco(),
                                          EstacaoDemo::Movimento::DoEscritorio), EstacaoDemo::Preparo::Preparada);
        BOSistema sistema;
        sistema.ObVO().ServidorBd = QDir(Caminhos::pastaPrograma()).filePath(QStringLiteral("Vexo.db"));
        if (servidor)
            banco.apontar(sistema.ObVO());
        completar(sistema);
    }
    virtual void completar(BOSistema& sistema) = 0;

    teste::BancoDeTeste banco;

private:
    // The case's own software printer in its program folder: the process's
    // keeps its grand total from one case to the next, which the next
    // case's new database would not agree with.
    struct ImpressoraDoCaso {
        SimuladorECF simulador{SimuladorECF::pastaPadrao()};
        BibliotecaECF* anterior = BibliotecaECF::instalar(&simulador);
        ~ImpressoraDoCaso() { BibliotecaECF::instalar(anterior); }
    } m_impressora;
};

// The same station with a service the product screen registers: "LAVAGEM",
// SERVIÇO at 30,00, sold by fractions, its taxes as the screen fixes them
// (CST 041, not taxed by ICMS).
class ServicoNaEstacaoTest : public EstacaoDoComandoTest {
protected:
    static constexpr int32_t Servico = 30;

    void completar(BOSistema& sistema) override
    {
        ConexaoAberta conexao(sistema.ObVO(), QStringLiteral("Teste"));
        sistema.ObVO().ConnectionDb().Execute(insercaoDoServico(Servico));
        conexao.fechar();
    }

    // A click on the item's quantity: the quantity, Enter, Tab past the bar
    // code, the product's code, Enter up to ">"; what "Total Pr.Venda"
    // reads there; Enter sells.
    static QString venderPeloCodigo(const QString& quantidade, int32_t codigo)
    {
        using teste::DigitacaoNoFoco;
        QTest::mouseClick(principal().findChild<QWidget*>(QStringLiteral("Qt_Unidade")), Qt::LeftButton);
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Qt_Unidade"));
        DigitacaoNoFoco::digitar(quantidade);
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_CodBarras"));
        DigitacaoNoFoco::teclar(Qt::Key_Tab);
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_Produto"));
        DigitacaoNoFoco::digitar(QString::number(codigo));
        for (int i = 0; i < 4 && DigitacaoNoFoco::nomeDoFoco() != QLatin1String("cmdConcluir(3)"); ++i)
            DigitacaoNoFoco::teclar(Qt::Key_Return);
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("cmdConcluir(3)"));
        const QString total = QApplication::focusWidget()->window()->findChild<QLineEdit*>(
                                                                    QStringLiteral("Vl_TotalLiquido"))->text();
        teste::fotografar(principal(), QStringLiteral("ItemDaVenda-%1").arg(codigo));
        EXPECT_EQ(textoCortado(QStringLiteral("Nm_Produto")), QString());
        QStringList cortados = teste::textosCortados(principal());
        // The status bar's panels show the data source as far as it fits,
        // its whole text in their tip: only the step's own texts count.
        cortados.removeIf([](const QString& c) { return c.startsWith(QLatin1String("Panel")); });
        EXPECT_EQ(cortados.join(u';').toStdString(), "");
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        return total;
    }
    // A box's text, when it is wider than the box shows.
    static QString textoCortado(const QString& nome)
    {
        const auto* caixa = principal().findChild<QLineEdit*>(nome);
        const int margens = 2 * (caixa->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2);
        return caixa->fontMetrics().horizontalAdvance(caixa->text()) > caixa->width() - margens ? caixa->text()
                                                                                               : QString();
    }
    // The column `v` of each row, as text.
    static QStringList linhas(const QString& consulta)
    {
        BOSistema& sistema = Vexo::ObBOSistema();
        sistema.AbrirConexao(QStringLiteral("Teste"));
        db::Recordset rs;
        rs.Open(consulta, &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QStringList valores;
        for (; !rs.Eof(); rs.MoveNext())
            valores << rs.valor(QStringLiteral("v")).paraString();
        sistema.FecharConexao(QStringLiteral("Teste"));
        return valores;
    }
    // The coupon's items as stored: product, quantity, table price, point of sale.
    QStringList itensGravados() const
    {
        BOSistema& sistema = Vexo::ObBOSistema();
        sistema.AbrirConexao(QStringLiteral("Teste"));
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT Cd_Produto, Qt_Unidade, Vl_UnitTabela, COALESCE(Cd_PonVen, 0) AS Cd_PonVen FROM ItemCupomFiscal WHERE "
                               "Ic_Excluido = 0 AND No_CupomFiscal < %1 ORDER BY No_Item")
                    .arg(EstacaoDemo::PrimeiroCupomACredito),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QStringList itens;
        for (; !rs.Eof(); rs.MoveNext())
            itens << QStringLiteral("%1 %2 %3 %4")
                         .arg(rs.valor(QStringLiteral("Cd_Produto")).paraLong())
                         .arg(rs.valor(QStringLiteral("Qt_Unidade")).paraDouble())
                         .arg(rs.valor(QStringLiteral("Vl_UnitTabela")).paraDouble())
                         .arg(rs.valor(QStringLiteral("Cd_PonVen")).paraLong());
        sistema.FecharConexao(QStringLiteral("Teste"));
        return itens;
    }
};

// After a whole coupon is cancelled, by keys: a settled sale of the
// lubricant, Alt+L and "Sim"; the screen is the free one a sale starts
// from: "&Receber" disabled, so Alt+R opens nothing. The next sale opens
// on Alt+V, sells, takes its cash by Alt+R, "DINHEIRO", the value and
// Enter twice, and concludes; the only receipt stored is its own.
TEST_F(ServicoNaEstacaoTest, CupomCanceladoDeixaATelaLivreParaAProximaVenda)
{
    using teste::DigitacaoNoFoco;
    caixas.esperar(caixas::caixaNaoExiste, vbYes);
    caixas.esperar({QStringLiteral("Tem certeza que deseja cancelar esse cupom?"), QStringLiteral("Cancelar cupom"),
                    vbYesNo, vbQuestion, vbDefaultButton2},
                   vbYes);
    const auto venderOLubrificante = [] {
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Tp_Venda"));
        auto* condicao = qobject_cast<ComboBox*>(QApplication::focusWidget());
        ASSERT_NE(condicao, nullptr);
        if (condicao->Text() != QLatin1String("ACERTADA(S/EMISSÃO N.F."))
            DigitacaoNoFoco::teclar(Qt::Key_Down);
        ASSERT_EQ(condicao->Text(), QStringLiteral("ACERTADA(S/EMISSÃO N.F."));
        DigitacaoNoFoco::teclar(Qt::Key_V, Qt::AltModifier);
        QTest::qWait(150);  // an access key presses its button a moment later, as a click shows
    };
    // The first coupon starts on the nature; the next keeps "PRODUTO".
    const auto naturezaProduto = [] {
        if (DigitacaoNoFoco::nomeDoFoco() == QLatin1String("Tp_NaturezaProduto")) {
            DigitacaoNoFoco::teclar(Qt::Key_Down);
            DigitacaoNoFoco::teclar(Qt::Key_Return);
        }
        EXPECT_EQ(principal().findChild<ComboBox*>(QStringLiteral("Tp_NaturezaProduto"))->Text(),
                  QStringLiteral("PRODUTO"));
    };
    const auto altR = [] {
        DigitacaoNoFoco::teclar(Qt::Key_R, Qt::AltModifier);
        QTest::qWait(150);
    };
    bool receberAposCancelar = true;
    QString focoAposAltR, focoAposConclusao;
    rodar({
        [] { entrar(EstacaoDemo::Login, EstacaoDemo::Senha); },
        [] { ASSERT_NO_FATAL_FAILURE(abrirAVendaPeloF5()); },
        venderOLubrificante,
        naturezaProduto,
        [] { EXPECT_EQ(venderPeloCodigo(QStringLiteral("1"), EstacaoDemo::Lubrificante).toStdString(), "25,00"); },
        [] {
            DigitacaoNoFoco::teclar(Qt::Key_L, Qt::AltModifier);
            QTest::qWait(150);
        },
        [&] {
            receberAposCancelar = principal().findChild<QWidget*>(QStringLiteral("cmdReceberVenda"))->isEnabled();
            altR();
        },
        [&] { focoAposAltR = DigitacaoNoFoco::nomeDoFoco(); },
        venderOLubrificante,
        naturezaProduto,
        [] { EXPECT_EQ(venderPeloCodigo(QStringLiteral("1"), EstacaoDemo::Lubrificante).toStdString(), "25,00"); },
        altR,
        [&] {
            ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_TipoRecebimento"));
            auto* tipo = qobject_cast<ComboBox*>(QApplication::focusWidget());
            ASSERT_NE(tipo, nullptr);
            for (int i = 0; i < 20 && tipo->Text() != QLatin1String("DINHEIRO"); ++i)
                DigitacaoNoFoco::teclar(Qt::Key_Down);
            ASSERT_EQ(tipo->Text(), QStringLiteral("DINHEIRO"));
            DigitacaoNoFoco::teclar(Qt::Key_Return);
            ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Vl_Recebimento"));
            DigitacaoNoFoco::digitar(QStringLiteral("30,00"));
            DigitacaoNoFoco::teclar(Qt::Key_Return);
            ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("cmdConcluir(4)"));
            DigitacaoNoFoco::teclar(Qt::Key_Return);
        },
        [&] { focoAposConclusao = DigitacaoNoFoco::nomeDoFoco(); },
        [] { menu("mnuSair").trigger(); },
    });
    EXPECT_EQ(feitos, 15u);
    EXPECT_FALSE(receberAposCancelar);
    EXPECT_EQ(focoAposAltR.toStdString(), "Tp_Venda") << "nothing opened";
    EXPECT_EQ(focoAposConclusao.toStdString(), "Tp_Venda") << "the free screen again";
    // Number, concluded, removed; the receipt and the change of the second, in cents.
    EXPECT_EQ(linhas(QStringLiteral("SELECT No_CupomFiscal || ' ' || Ic_CupomConcluido || ' ' || Ic_Excluido AS v "
                                    "FROM CupomFiscal WHERE No_CupomFiscal < %1 ORDER BY No_CupomFiscal")
                         .arg(EstacaoDemo::PrimeiroCupomACredito)),
              (QStringList{QStringLiteral("4 0 1"), QStringLiteral("5 1 0")}));
    EXPECT_EQ(linhas(QStringLiteral("SELECT C.No_CupomFiscal || ' ' || CAST(R.Vl_Recebimento * 100 AS INTEGER) AS v "
                                    "FROM Recebimento R INNER JOIN RecebimentoCupom C "
                                    "ON C.No_Recebimento = R.No_Recebimento ORDER BY R.Vl_Recebimento")),
              (QStringList{QStringLiteral("5 -500"), QStringLiteral("5 3000")}));
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// The same station a week on. On the day of its preparation the customer's
// two signed coupons were billed as the guide bills them ("Faturamento" >
// "Seletivo"), their receivable due that day; on the later day the back
// office's daily routine has run over it, overdue by then.
class CreditoNaEstacaoTest : public EstacaoDoComandoTest {
protected:
    static constexpr int DiasDepois = 7;

    void completar(BOSistema& sistema) override
    {
        ConexaoAberta conexao(sistema.ObVO(), QStringLiteral("Teste"));
        cuponsDoPreparo = cuponsACredito(sistema, true);
        BOEmpresaUsuaria& empresa = sistema.ObBOEmpresaUsuaria();
        empresa.setObBOSistema(&sistema);
        empresa.ObVO().setCd_PessoaUsuaria(EstacaoDemo::Empresa);
        empresa.Consultar();
        BPFaturamento faturamento;
        faturamento.setObBOSistema(&sistema);
        std::vector<std::shared_ptr<BOCupomFiscal>> cupons;
        for (const int32_t numero : {EstacaoDemo::PrimeiroCupomACredito, EstacaoDemo::PrimeiroCupomACredito + 1}) {
            auto cupom = std::make_shared<BOCupomFiscal>();
            cupom->setObBOSistema(&sistema);
            cupom->ObVO().Cd_PessoaUsuaria = EstacaoDemo::Empresa;
            cupom->ObVO().No_Impressora = EstacaoDemo::Impressora;
            cupom->ObVO().No_CupomFiscal = numero;
            cupom->ObVO().setDt_Emissao(Data::civil(relogio.agora().date().addDays(-1)));
            cupons.push_back(std::move(cupom));
        }
        ASSERT_NE(faturamento.FaturamentoSeletivo(EstacaoDemo::ClienteACredito, cupons, EstacaoDemo::Gerente), 0);
        conexao.fechar();
        relogio.definir(relogio.agora().addDays(DiasDepois));
        empresa.ExecutarRotinaDiariaPendente(QStringLiteral("Teste"));
    }

    int32_t situacaoDoCliente() const
    {
        BOSistema& sistema = Vexo::ObBOSistema();
        sistema.AbrirConexao(QStringLiteral("Teste"));
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT No_SituacaoCredito FROM Cliente WHERE Cd_Cliente = %1")
                    .arg(EstacaoDemo::ClienteACredito),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        const int32_t situacao = rs.valor(QStringLiteral("No_SituacaoCredito")).paraLong();
        sistema.FecharConexao(QStringLiteral("Teste"));
        return situacao;
    }
    // The customer's credit coupons by requisition, the preparation's or
    // the till's (numbered below them), on the open connection: each one's
    // number, then its issue, closing and due days, and whether it is concluded.
    static QStringList cuponsACredito(BOSistema& sistema, bool doPreparo)
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT No_CupomFiscal, Dt_Emissao, Dt_Fechamento, Dt_Vencimento, Ic_CupomConcluido "
                               "FROM CupomFiscal WHERE Cd_Cliente = %1 AND Tp_Venda = %2 AND Ic_Excluido = 0 "
                               "AND No_CupomFiscal %3 %4 ORDER BY No_CupomFiscal")
                    .arg(EstacaoDemo::ClienteACredito)
                    .arg(int(Tp_VendaACreditoRequisicao))
                    .arg(doPreparo ? QStringLiteral(">=") : QStringLiteral("<"))
                    .arg(EstacaoDemo::PrimeiroCupomACredito),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        QStringList cupons;
        const auto dia = [&rs](const char* coluna) {
            return rs.valor(QLatin1String(coluna)).paraData().toString(QStringLiteral("dd/MM/yyyy"));
        };
        for (; !rs.Eof(); rs.MoveNext())
            cupons << QStringLiteral("%1 %2 %3 %4 %5")
                          .arg(QString::number(rs.valor(QStringLiteral("No_CupomFiscal")).paraLong()),
                               dia("Dt_Emissao"), dia("Dt_Fechamento"), dia("Dt_Vencimento"),
                               rs.valor(QStringLiteral("Ic_CupomConcluido")).paraBoolean() ? QStringLiteral("sim")
                                                                                        : QStringLiteral("não"));
        return cupons;
    }
    // The till's, read once the program has run.
    static QStringList cuponsDoCaixa()
    {
        BOSistema& sistema = Vexo::ObBOSistema();
        sistema.AbrirConexao(QStringLiteral("Teste"));
        const QStringList cupons = cuponsACredito(sistema, false);
        sistema.FecharConexao(QStringLiteral("Teste"));
        return cupons;
    }

    // The preparation's as it left them, before their billing.
    QStringList cuponsDoPreparo;
};

// The guide's credit sale by requisition on that later day, by keys: F5
// on "A CREDITO C/REQUISIÇÃO", Alt+C, the customer's code 6 and Tab (his
// name and his credit left shown), Alt+V, 2 of the lubricant by its code
// and Alt+N. It is sold and concluded, the customer still released; every
// credit coupon of his, the preparation's two and the till's, closes and
// falls due on its issue day.
TEST_F(CreditoNaEstacaoTest, VendaDoGuiaNumDiaSeguinte)
{
    using teste::DigitacaoNoFoco;
    caixas.esperar(caixas::caixaNaoExiste, vbYes);
    QString cliente, saldo, total;
    rodar({
        [] { entrar(EstacaoDemo::Login, EstacaoDemo::Senha); },
        [] { ASSERT_NO_FATAL_FAILURE(abrirAVendaPeloF5()); },
        [] {
            ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Tp_Venda"));
            auto* condicao = qobject_cast<ComboBox*>(QApplication::focusWidget());
            ASSERT_NE(condicao, nullptr);
            ASSERT_EQ(condicao->Text(), QStringLiteral("A CREDITO C/REQUISIÇÃO"));
            DigitacaoNoFoco::teclar(Qt::Key_C, Qt::AltModifier);
            QTest::qWait(150);  // an access key presses its button a moment later, as a click shows
        },
        [&] {
            ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_Cliente"));
            DigitacaoNoFoco::digitar(QString::number(EstacaoDemo::ClienteACredito));
            DigitacaoNoFoco::teclar(Qt::Key_Tab);
            cliente = principal().findChild<QLineEdit*>(QStringLiteral("Nm_Pessoa"))->text();
            saldo = principal().findChild<QLineEdit*>(QStringLiteral("Vl_LimCredRes"))->text();
            DigitacaoNoFoco::teclar(Qt::Key_V, Qt::AltModifier);
            QTest::qWait(150);
        },
        [&] {
            ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Tp_NaturezaProduto"));
            DigitacaoNoFoco::teclar(Qt::Key_Down);
            DigitacaoNoFoco::teclar(Qt::Key_Return);
            ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_Produto"));
            DigitacaoNoFoco::teclar(Qt::Key_Escape);
            DigitacaoNoFoco::teclar(Qt::Key_Escape);
            ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Qt_Unidade"));
            DigitacaoNoFoco::digitar(QStringLiteral("2"));
            DigitacaoNoFoco::teclar(Qt::Key_Return);
            DigitacaoNoFoco::teclar(Qt::Key_Return);
            ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_Produto"));
            DigitacaoNoFoco::digitar(QString::number(EstacaoDemo::Lubrificante));
            for (int i = 0; i < 4 && DigitacaoNoFoco::nomeDoFoco() != QLatin1String("cmdConcluir(3)"); ++i)
                DigitacaoNoFoco::teclar(Qt::Key_Return);
            ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("cmdConcluir(3)"));
            total = principal().findChild<QLineEdit*>(QStringLiteral("Vl_TotalLiquido"))->text();
            DigitacaoNoFoco::teclar(Qt::Key_Return);
        },
        [] {
            DigitacaoNoFoco::teclar(Qt::Key_N, Qt::AltModifier);
            QTest::qWait(150);
        },
        [] { menu("mnuSair").trigger(); },
    });
    EXPECT_EQ(feitos, 7u);
    EXPECT_EQ(cliente.toStdString(), "TRANSPORTES DEMONSTRAÇÃO");
    EXPECT_EQ(saldo.toStdString(), "375,00");
    EXPECT_EQ(total.toStdString(), "50,00");
    // Issued, closed and due on that day, concluded.
    const auto doDia = [](const QDate& dia) {
        const QString d = dia.toString(QStringLiteral("dd/MM/yyyy"));
        return QStringList{d, d, d, QStringLiteral("sim")}.join(u' ');
    };
    const QDate vespera = relogio.agora().date().addDays(-DiasDepois - 1);
    EXPECT_EQ(cuponsDoPreparo.join(u'\n').toStdString(),
              QStringList({QStringLiteral("%1 %2").arg(EstacaoDemo::PrimeiroCupomACredito).arg(doDia(vespera)),
                           QStringLiteral("%1 %2").arg(EstacaoDemo::PrimeiroCupomACredito + 1).arg(doDia(vespera))})
                  .join(u'\n')
                  .toStdString());
    const QStringList doCaixa = cuponsDoCaixa();
    ASSERT_EQ(doCaixa.size(), 1) << doCaixa.join(u'\n').toStdString();
    EXPECT_EQ(doCaixa[0].section(u' ', 1).toStdString(), doDia(relogio.agora().date()).toStdString());
    EXPECT_EQ(situacaoDoCliente(), SituacaoCreditoLiberado);
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// The cashier logs in and opens today's shift; F5 opens the sale screen on
// "Tipo da Venda", Down chooses the settled sale, a click on "&Vender" opens the
// coupon on the item step, Down the nature "PRODUTO"; 2,5 of the service
// read 90,00 before ">", what the printer charges (3 x 30,00, at the
// company's ISS rate of its slot), and sell; the lubricant typed straight
// after it sells at the station's point of sale.
TEST_F(ServicoNaEstacaoTest, ServicoEMercadoriaDepoisDeleNoMesmoCupom)
{
    using teste::DigitacaoNoFoco;
    caixas.esperar(caixas::caixaNaoExiste, vbYes);
    QString totalDoServico, totalDaMercadoria;
    const int codigo = rodar({
        [] { entrar(EstacaoDemo::Login, EstacaoDemo::Senha); },
        [] { ASSERT_NO_FATAL_FAILURE(abrirAVendaPeloF5()); },
        [] {
            ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Tp_Venda"));
            DigitacaoNoFoco::teclar(Qt::Key_Down);
            auto* condicao = qobject_cast<ComboBox*>(QApplication::focusWidget());
            ASSERT_NE(condicao, nullptr);
            ASSERT_EQ(condicao->Text(), QStringLiteral("ACERTADA(S/EMISSÃO N.F."));
            QTest::mouseClick(condicao->window()->findChild<QPushButton*>(QStringLiteral("cmdVenderItens")),
                              Qt::LeftButton);
        },
        [] {
            ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Tp_NaturezaProduto"));
            DigitacaoNoFoco::teclar(Qt::Key_Down);
            DigitacaoNoFoco::teclar(Qt::Key_Return);
        },
        [&] { totalDoServico = venderPeloCodigo(QStringLiteral("2,5"), Servico); },
        [&] { totalDaMercadoria = venderPeloCodigo(QStringLiteral("2"), EstacaoDemo::Lubrificante); },
        [] { menu("mnuSair").trigger(); },
    });
    EXPECT_EQ(feitos, 7u);
    EXPECT_EQ(totalDoServico.toStdString(), "90,00");
    EXPECT_EQ(totalDaMercadoria.toStdString(), "50,00");
    EXPECT_EQ(itensGravados(), (QStringList{QStringLiteral("%1 3 30 0").arg(Servico),
                                           QStringLiteral("%1 2 25 1").arg(EstacaoDemo::Lubrificante)}));
    EXPECT_EQ(caixas.pendentes(), 0u);
    (void)codigo;
}

// A fast typist, by keys alone, each struck before the screen is done with
// the one before: F5, Down to the settled sale, Alt+V, Down to "PRODUTO" and
// Enter (to "Produto"); then Esc twice back to "Quant.", 2, Enter twice on
// to "Produto", the lubricant's code. The field left yields to the event
// loop (the connection's state on the status bar) while the next keys are
// already there: the quantity typed into "Quant." stays, its entry having
// run before it; Enter up to ">" reads 50,00 and sells 2.
TEST_F(ServicoNaEstacaoTest, QuantidadeDigitadaAFrenteFicaNoCampo)
{
    using teste::DigitacaoNoFoco;
    // The program's yields run the events, as the machine's clock lets them.
    relogio.aoCeder = [] { QCoreApplication::processEvents(); };
    caixas.esperar(caixas::caixaNaoExiste, vbYes);
    QString quantidade, foco, total;
    rodar({
        [] { entrar(EstacaoDemo::Login, EstacaoDemo::Senha); },
        [] { ASSERT_NO_FATAL_FAILURE(abrirAVendaPeloF5()); },
        [] {
            ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Tp_Venda"));
            DigitacaoNoFoco::teclar(Qt::Key_Down);
            DigitacaoNoFoco::teclar(Qt::Key_V, Qt::AltModifier);
            QTest::qWait(150);  // an access key presses its button a moment later, as a click shows
        },
        [] {
            ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Tp_NaturezaProduto"));
            DigitacaoNoFoco::teclar(Qt::Key_Down);
            DigitacaoNoFoco::teclar(Qt::Key_Return);
            ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Cd_Produto"));
        },
        [&] {
            DigitacaoNoFoco::digitarAFrente(QStringLiteral("\x1b\x1b" "2\r\r%1").arg(EstacaoDemo::Lubrificante));
            foco = DigitacaoNoFoco::nomeDoFoco();
            quantidade = principal().findChild<QLineEdit*>(QStringLiteral("Qt_Unidade"))->text();
            for (int i = 0; i < 4 && DigitacaoNoFoco::nomeDoFoco() != QLatin1String("cmdConcluir(3)"); ++i)
                DigitacaoNoFoco::teclar(Qt::Key_Return);
            ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("cmdConcluir(3)"));
            total = principal().findChild<QLineEdit*>(QStringLiteral("Vl_TotalLiquido"))->text();
            DigitacaoNoFoco::teclar(Qt::Key_Return);
        },
        [] { menu("mnuSair").trigger(); },
    });
    EXPECT_EQ(feitos, 6u);
    EXPECT_EQ(foco.toStdString(), "Cd_Produto");
    EXPECT_EQ(quantidade.toStdString(), "2");
    EXPECT_EQ(total.toStdString(), "50,00");
    EXPECT_EQ(itensGravados(), QStringList{QStringLiteral("%1 2 25 1").arg(EstacaoDemo::Lubrificante)});
    EXPECT_EQ(caixas.pendentes(), 0u);
}

}  // namespace
