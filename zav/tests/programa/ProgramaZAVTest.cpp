#include "../login/LoginNoBanco.h"

#include "EstacaoDemo.h"
#include "ProgramaZAV.h"
#include "VariavelDeAmbiente.h"

#include <QApplication>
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
        if (teste::emPostgreSQL())
            GTEST_SKIP() << "a estacao de demonstracao tem banco embutido";
        m_esquemaAnterior = db::Esquema::atual();
        Catalogo::padrao().tornarAtual();
        ASSERT_TRUE(EstacaoDemo::preparar());
        programa = std::make_unique<ProgramaZAV>();
        ASSERT_EQ(programa->Main({}), Partida::Resultado::Rodando);
    }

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

}  // namespace
