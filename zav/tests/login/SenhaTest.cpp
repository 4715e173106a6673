#include "LoginNoBanco.h"

#include "DerrubarLigacao.h"
#include "DigitacaoNoFoco.h"
#include "ErroLancado.h"
#include "OptionButton.h"
#include "Retrato.h"
#include "Timer.h"
#include "Twips.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

using namespace caixas;
using teste::DigitacaoNoFoco;

class SenhaTest : public LoginNoBanco {
protected:
    // A click on the option's round mark, as the cashier chooses it.
    void escolher(int opcao)
    {
        OptionButton& botao = janela->OptEntrada(opcao);
        QTest::mouseClick(&botao, Qt::LeftButton, {}, QPoint(6, botao.height() / 2));
    }
};

// Each wrong password counts and says so, and the typed password is
// emptied for the next try; the third ends the program after the abort
// message. Nobody is logged in.
TEST_F(SenhaTest, TresSenhasErradasEncerram)
{
    carregar();
    for (int tentativa = 1; tentativa <= 3; ++tentativa) {
        SCOPED_TRACE(tentativa);
        caixas.esperar(senhaInvalida(tentativa), vbOK);
        if (tentativa == 3)
            caixas.esperar(abortado, vbOK);
        digitar(QStringLiteral("ANA"), QStringLiteral("ERRADA"));
        ok();
        EXPECT_EQ(janela->Qt_Tentativas(), tentativa);
        EXPECT_EQ(encerramentos, tentativa == 3 ? 1 : 0);
        EXPECT_EQ(caixas.pendentes(), 0u);
        if (tentativa < 3) {
            EXPECT_EQ(senhaDigitada(), QString());
        }
    }
    EXPECT_FALSE(Vexo::Ic_UsuarioLogado());
    EXPECT_FALSE(principal.isVisible());
    EXPECT_TRUE(Vexo::ObBOSistema().ObVO().Nm_MetodoAbriuConexao.isEmpty());
}

// The right password after two wrong ones enters, and only its digest
// stays in memory; the success does not reset the count. Only a change of user does, and then three new wrong
// passwords are needed again.
TEST_F(SenhaTest, SenhaCertaDepoisDeDuasErradasEntraSemZerarAContagem)
{
    gravarCaixa(1, 1, hoje, Cd_SituacaoAberto);
    carregar();
    for (int tentativa = 1; tentativa <= 2; ++tentativa) {
        caixas.esperar(senhaInvalida(tentativa), vbOK);
        digitar(QStringLiteral("ANA"), QStringLiteral("OUTRA"));
        ok();
    }
    digitar(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
    ok();
    EXPECT_EQ(janela->Qt_Tentativas(), 3);
    EXPECT_TRUE(Vexo::Ic_UsuarioLogado());
    EXPECT_TRUE(janela->Fl_ContinuarExecucao());
    EXPECT_FALSE(janela->isVisible());
    EXPECT_TRUE(principal.isVisible());
    EXPECT_EQ(encerramentos, 0);
    EXPECT_EQ(Vexo::ObBOUsuario().ObVO().Nm_Usuario, QStringLiteral("ANA"));
    VOUsuario digitada;
    digitada.setDs_Senha(QStringLiteral("SEGREDO"));
    EXPECT_EQ(Vexo::ObBOUsuario().ObVO().Ds_CriptoSenha, digitada.Ds_CriptoSenha);
    EXPECT_EQ(Vexo::ObBOUsuario().ObVO().Ds_Senha(), QString()) << "only the digest is kept";
    EXPECT_EQ(senhaDigitada(), QString()) << "nor does the hidden window keep it";

    // The change of user.
    janela->setQt_Tentativas(0);
    Vexo::setIc_UsuarioLogado(false);
    carregar();
    EXPECT_FALSE(principal.isVisible()) << "the login's load hides the main window";
    for (int tentativa = 1; tentativa <= 3; ++tentativa) {
        caixas.esperar(senhaInvalida(tentativa), vbOK);
        if (tentativa == 3)
            caixas.esperar(abortado, vbOK);
        digitar(QStringLiteral("ANA"), QStringLiteral("OUTRA"));
        ok();
        EXPECT_EQ(encerramentos, tentativa == 3 ? 1 : 0);
    }
}

// A refused date counts as a try but never ends the program by itself: two
// of them and then a wrong password give the count 3, and the end.
TEST_F(SenhaTest, DatasRecusadasContamComoTentativa)
{
    carregar();
    caixas.esperar(dataFutura, vbOK);
    digitar(QStringLiteral("ANA"), QStringLiteral("SEGREDO"), hoje.addDays(1));
    ok();
    caixas.esperar(dataAntiga, vbOK);
    digitar(QStringLiteral("ANA"), QStringLiteral("SEGREDO"), hoje.addDays(-3));
    ok();
    EXPECT_EQ(encerramentos, 0);
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(caixasGravados(), 0);
    caixas.esperar(senhaInvalida(3), vbOK);
    caixas.esperar(abortado, vbOK);
    digitar(QStringLiteral("ANA"), QStringLiteral("ERRADA"));
    ok();
    EXPECT_EQ(encerramentos, 1);
}

struct CasoDeData {
    QTime hora;
    int diasAtras;
    bool aceita;
};

// The opening date against the clock, through the window: an accepted date
// goes on to the shift (absent here, and not created), a refused one stops
// with its message and the window stays.
TEST_F(SenhaTest, DataDeAberturaPelaHoraDoRelogio)
{
    const CasoDeData casos[] = {
        {QTime(7, 59, 59), 2, true},  {QTime(8, 0, 1), 2, false},  {QTime(8, 0, 1), 1, true},
        {QTime(7, 59, 59), 3, false}, {QTime(0, 0, 0), -1, false}, {QTime(23, 59, 59), -1, false},
    };
    for (const CasoDeData& c : casos) {
        SCOPED_TRACE(testing::Message() << c.hora.toString().toStdString() << " " << c.diasAtras);
        relogio.definir(Data::civil(hoje.date(), c.hora));
        janela->setQt_Tentativas(0);
        Vexo::setIc_UsuarioLogado(false);
        carregar();
        if (c.aceita)
            caixas.esperar(caixaNaoExiste, vbNo);
        else
            caixas.esperar(c.diasAtras < 0 ? dataFutura : dataAntiga, vbOK);
        digitar(QStringLiteral("ANA"), QStringLiteral("SEGREDO"), hoje.addDays(-c.diasAtras));
        ok();
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(Vexo::Ic_UsuarioLogado(), c.aceita);
        EXPECT_EQ(janela->isVisible(), !c.aceita);
    }
}

// Until 05:30:00 the window offers yesterday; a second later, today.
TEST_F(SenhaTest, DataOferecidaMudaDepoisDas0530)
{
    const struct {
        QTime hora;
        QDateTime dia;
    } casos[] = {{QTime(5, 30, 0), hoje.addDays(-1)}, {QTime(5, 30, 1), hoje}};
    for (const auto& c : casos) {
        relogio.definir(Data::civil(hoje.date(), c.hora));
        ASSERT_TRUE(janela->Mostrar());
        EXPECT_EQ(janela->controle<DTPicker>("Dt_Abertura")->Value(), c.dia) << c.hora.toString().toStdString();
        janela->setFl_ContinuarExecucao(true);
        janela->Unload();
    }
}

// Digits find the employee (0042 is employee 42), other text the login
// name. An empty user leaves the lookup without a key: that is no wrong
// password but an error, reported and logged, and the program ends.
TEST_F(SenhaTest, UsuarioPorCodigoDeFuncionarioOuPorNome)
{
    gravarCaixa(1, 1, hoje, Cd_SituacaoAberto);
    carregar();
    digitar(QStringLiteral("0042"), QStringLiteral("SEGREDO"));
    ok();
    EXPECT_TRUE(Vexo::Ic_UsuarioLogado());
    EXPECT_EQ(Vexo::ObBOUsuario().ObVO().Nm_Usuario, QStringLiteral("ANA"));
    EXPECT_EQ(Vexo::ObBOCaixa()->ObVO().Cd_Caixa, 1);

    const Erro semChave = teste::erroDe([] {
        BOUsuario usuario;
        usuario.setObBOSistema(&Vexo::ObBOSistema());
        usuario.ObVO().Cd_PessoaUsuaria = 1;
        usuario.ObVO().setDs_Senha(QStringLiteral("SEGREDO"));
        Vexo::ObBOSistema().AbrirConexao(QStringLiteral("Teste"));
        usuario.Consultar(false);
    });
    Vexo::ObBOSistema().FecharConexao(QStringLiteral("Teste"));
    ASSERT_EQ(semChave.numero(), ErroNumero::ChaveNaoInformada);
    for (const char* usuario : {"", "0"}) {
        SCOPED_TRACE(usuario);
        encerramentos = 0;
        Vexo::setIc_UsuarioLogado(false);
        carregar();
        caixas.esperar(erro(semChave.descricao()), vbOK);
        digitar(QLatin1String(usuario), QStringLiteral("SEGREDO"));
        ok();
        EXPECT_EQ(encerramentos, 1);
        EXPECT_FALSE(Vexo::Ic_UsuarioLogado());
        EXPECT_TRUE(Vexo::ObBOSistema().ObVO().Nm_MetodoAbriuConexao.isEmpty());
    }
    const QString log = logDoDia();
    EXPECT_TRUE(log.contains(QStringLiteral(", Senha.ModoZAV"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("SEGREDO"))) << "the password is never logged";
}

const char* const menusDeVenda[] = {"mnuVender",      "mnuCancelarVenda",         "mnuSuprirCaixa",
                                    "mnuSangrarCaixa", "mnuImpressoraCupomFiscal", "mnuRelatorios"};

struct CasoDeMenus {
    const char* nome;
    int controleDoBico;  // 0: no nozzle
    bool caixaAberto;
    bool desbloqueio;     // "Desbloquear bico" visible and enabled
    bool trocaDeTurno;    // "Troca de turno" visible and enabled
};

// The sale menus follow the outcome of the login: a shift open enables
// them and shows the responsibility entry of the company's nozzles; with no
// shift all are disabled, the responsibility entries keeping their
// visibility. The main window is shown either way.
TEST_F(SenhaTest, MenusDeVendaSeguemOResultado)
{
    const CasoDeMenus casos[] = {
        {"por desbloqueio", 2, true, true, false},
        {"por troca de turno", 1, true, false, true},
        {"sem controle", 0, true, false, false},
        {"sem caixa", 2, false, false, false},
    };
    for (const CasoDeMenus& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("DELETE FROM Caixa"));
        executar(QStringLiteral("DELETE FROM Bomba"));
        if (c.controleDoBico)
            bicoComControle(1, c.controleDoBico);
        if (c.caixaAberto)
            gravarCaixa(1, 1, hoje, Cd_SituacaoAberto);
        else
            caixas.esperar(caixaNaoExiste, vbNo);
        for (QAction* acao : principal.findChildren<QAction*>()) {
            acao->setEnabled(!c.caixaAberto);
            acao->setVisible(true);
        }
        principal.hide();
        janela->setQt_Tentativas(0);
        Vexo::setIc_UsuarioLogado(false);
        carregar();
        digitar(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
        ok();
        EXPECT_TRUE(Vexo::Ic_UsuarioLogado());
        EXPECT_TRUE(principal.isVisible());
        for (const char* nome : menusDeVenda)
            EXPECT_EQ(menu(nome).isEnabled(), c.caixaAberto) << nome;
        EXPECT_EQ(menu("mnuResponsabilidades").isEnabled(), c.desbloqueio);
        EXPECT_EQ(menu("mnuResponsabilidadesAntiga").isEnabled(), c.trocaDeTurno);
        EXPECT_EQ(menu("mnuResponsabilidades").isVisible(), c.desbloqueio || !c.caixaAberto);
        EXPECT_EQ(menu("mnuResponsabilidadesAntiga").isVisible(), c.trocaDeTurno || !c.caixaAberto);
    }
}

// After the hand-over the shared folder tree is complete and the status bar
// was refreshed once; the window is unloaded without ending the program. A shift created for a
// company that hands responsibility over by shift change opens the
// shift-change window over the main window before the cashier counts as
// logged in; a shift found does not.
TEST_F(SenhaTest, TurnoCriadoAbreATrocaDeTurno)
{
    bicoComControle(1, 1);
    carregar();
    EXPECT_EQ(cargasDaPrincipal, 1);
    caixas.esperar(caixaNaoExiste, vbYes);
    digitar(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
    ok();
    EXPECT_EQ(trocasDeTurno, 1);
    EXPECT_TRUE(QDir(Vexo::ObBOSistema().ObVO().Ds_PathArquivos + QStringLiteral("/Fiscal/ECF/MFD")).exists());
    EXPECT_EQ(statusAtualizado, 1);
    EXPECT_FALSE(janela->Carregado());
    EXPECT_EQ(encerramentos, 0);

    janela->setQt_Tentativas(0);
    carregar();
    digitar(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
    ok();
    EXPECT_EQ(trocasDeTurno, 1);
    EXPECT_EQ(caixasGravados(), 1);
}

// A company that does not sell fuel sees only "Sair" and "Entrar", with the
// controls 350 twips higher.
TEST_F(SenhaTest, SemCombustivelEscondeAAutomaticaESobeOsCampos)
{
    carregar();
    const int topoComAutomatica = janela->controle<QWidget>("cmdOk")->y();
    const int usuarioComAutomatica = janela->controle<QWidget>("Nm_Usuario")->y();
    EXPECT_TRUE(janela->OptEntrada(2).isVisible());
    janela->setFl_ContinuarExecucao(true);
    janela->Unload();

    Vexo::ObBOAtividadeEconomica().ObVO().Ic_VendeCombustiveis = false;
    carregar();
    EXPECT_FALSE(janela->OptEntrada(2).isVisible());
    EXPECT_TRUE(janela->OptEntrada(0).isVisible());
    EXPECT_EQ(topoComAutomatica - janela->controle<QWidget>("cmdOk")->y(), Twips::pixels(350));
    EXPECT_EQ(usuarioComAutomatica - janela->controle<QWidget>("Nm_Usuario")->y(), Twips::pixels(350));
    EXPECT_EQ(janela->OptEntrada(1).y(), Twips::pixels(1050));
}

// Each choice empties the typed fields and puts the sequence back to 1;
// only "Entrar" enables them, and only the automatic choice hides the
// button and runs the timer.
TEST_F(SenhaTest, EscolhasDeEntrada)
{
    carregar();
    auto* botao = janela->controle<QPushButton>("cmdOk");
    auto* usuario = janela->controle<TextBox>("Nm_Usuario");
    auto* sequencia = janela->controle<TextBox>("No_Sequencial");
    const struct {
        int opcao;
        bool campos;
        bool botaoVisivel;
        const char* texto;
        bool timer;
    } casos[] = {{0, false, true, "Sair", false}, {2, false, false, nullptr, true}, {1, true, true, "Entrar", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.opcao);
        usuario->setText(QStringLiteral("ANA"));
        sequencia->setText(QStringLiteral("4"));
        escolher(c.opcao);
        EXPECT_TRUE(janela->OptEntrada(c.opcao).Value());
        EXPECT_EQ(usuario->Text(), QString());
        EXPECT_EQ(sequencia->Text(), QStringLiteral("1"));
        EXPECT_EQ(usuario->isEnabled(), c.campos);
        EXPECT_EQ(janela->controle<QWidget>("Dt_Abertura")->isEnabled(), c.campos);
        EXPECT_FALSE(sequencia->isEnabled());
        EXPECT_EQ(botao->isVisible(), c.botaoVisivel);
        if (c.texto) {
            EXPECT_EQ(botao->text(), QLatin1String(c.texto));
        }
        EXPECT_EQ(janela->TimerEmissaoAutomatica().Enabled(), c.timer);
    }
    EXPECT_EQ(janela->TimerEmissaoAutomatica().Interval(), 5000);
}

// "Sair" with the button, and the close box before or after a failed try,
// end the program; nobody is logged in.
TEST_F(SenhaTest, SairOuFecharAJanelaEncerra)
{
    carregar();
    escolher(0);
    ok();
    EXPECT_EQ(encerramentos, 1);

    carregar();
    janela->close();
    EXPECT_EQ(encerramentos, 2);

    carregar();
    caixas.esperar(senhaInvalida(1), vbOK);
    digitar(QStringLiteral("ANA"), QStringLiteral("ERRADA"));
    ok();
    janela->close();
    EXPECT_EQ(encerramentos, 3);
    EXPECT_FALSE(Vexo::Ic_UsuarioLogado());
}

// An entry of the window's "Menu Fiscal" hides the main window and runs the
// main window's command of the same name.
TEST_F(SenhaTest, MenuFiscalRodaOComandoDaPrincipal)
{
    carregar();
    int leiturasX = 0;
    QObject::connect(&menu("mnuImpressoraCupomFiscalLeituraX"), &QAction::triggered, [&] {
        EXPECT_FALSE(principal.isVisible());
        ++leiturasX;
    });
    principal.show();
    janela->mnuFiscal().findChild<QAction*>(QStringLiteral("mnuImpressoraCupomFiscalLeituraX"))->trigger();
    EXPECT_EQ(leiturasX, 1);
    EXPECT_FALSE(principal.isVisible());
    QStringList entradas;
    for (QAction* a : janela->mnuFiscal().findChild<QMenu*>(QStringLiteral("mnuFiscal"))->actions())
        entradas << a->text();
    EXPECT_EQ(entradas, QStringList({"LX", "LMFC", "LMFS", "Espelho MFD", "Arq. MFD", "Tab. Prod.", "Estoque",
                                     "Movimento por ECF", "Meios de Pagto", "Encerrantes",
                                     QStringLiteral("Identificação do PAF-ECF")}));
}

// Everything typed reaches the fields in capitals, so a password typed in
// small letters still finds its digest; the characters that would break a
// statement are dropped with a warning; Enter moves on to the next field
// and Esc back.
TEST_F(SenhaTest, DigitacaoEmMaiusculas)
{
    gravarCaixa(1, 1, hoje, Cd_SituacaoAberto);
    carregar();
    auto* usuario = janela->controle<TextBox>("Nm_Usuario");
    auto* senha = janela->controle<TextBox>("Ds_Senha");
    usuario->setFocus();
    caixas.esperar({QStringLiteral("Caractere nao permitido"), QStringLiteral("Caractere nao permitido"), vbOKOnly,
                    vbExclamation},
                   vbOK);
    QTest::keyClicks(usuario, QStringLiteral("a%na"));
    EXPECT_EQ(usuario->Text(), QStringLiteral("ANA"));
    QTest::keyClick(usuario, Qt::Key_Return);
    EXPECT_EQ(janela->focusWidget(), senha);
    QTest::keyClick(senha, Qt::Key_Escape);
    EXPECT_EQ(janela->focusWidget(), usuario);
    EXPECT_TRUE(janela->isVisible()) << "Esc does not close the window";
    QTest::keyClicks(senha, QStringLiteral("segredo"));
    EXPECT_EQ(senha->Text(), QStringLiteral("SEGREDO"));
    ok();
    EXPECT_TRUE(Vexo::Ic_UsuarioLogado());
}

// The login from the keyboard alone: the user, Enter, the password, Enter,
// Enter past the date, and Enter on "Entrar" presses it.
TEST_F(SenhaTest, EntradaSoPeloTecladoComEnter)
{
    gravarCaixa(1, 1, hoje, Cd_SituacaoAberto);
    carregar();
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    const struct {
        const char* digitado;
        const char* foco;
        const char* campo;
        const char* mostrado;
    } passos[] = {
        {"ana", "Nm_Usuario", "Nm_Usuario", "ANA"},
        {"\r", "Ds_Senha", "Nm_Usuario", "ANA"},
        {"segredo", "Ds_Senha", "Ds_Senha", "SEGREDO"},
        {"\r", "Dt_Abertura", "Ds_Senha", "SEGREDO"},
        {"\r", "cmdOk", "Nm_Usuario", "ANA"},
    };
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Nm_Usuario"));
    for (const auto& passo : passos) {
        SCOPED_TRACE(passo.digitado);
        if (QLatin1String(passo.digitado) == QLatin1String("\r"))
            DigitacaoNoFoco::teclar(Qt::Key_Return);
        else
            DigitacaoNoFoco::digitar(QString::fromUtf8(passo.digitado));
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QLatin1String(passo.foco));
        EXPECT_EQ(janela->controle<TextBox>(passo.campo)->Text(), QLatin1String(passo.mostrado));
    }
    EXPECT_EQ(janela->controle<QPushButton>("cmdOk")->text(), QStringLiteral("Entrar"));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    EXPECT_TRUE(Vexo::Ic_UsuarioLogado());
    EXPECT_TRUE(principal.isVisible());
    EXPECT_FALSE(janela->isVisible());
}

// An opening day its month lacks, typed: "Entrar" says so by the date's
// caption and nobody logs in, the typed text kept and the focus back on
// it; the day typed again, Enter logs in.
TEST_F(SenhaTest, DataDeAberturaQueNaoExisteRecusada)
{
    gravarCaixa(1, 1, hoje, Cd_SituacaoAberto);
    carregar();
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    DigitacaoNoFoco::digitar(QStringLiteral("ana"));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    DigitacaoNoFoco::digitar(QStringLiteral("segredo"));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Dt_Abertura"));
    DigitacaoNoFoco::digitar(QStringLiteral("31022024"));
    const DTPicker& abertura = *janela->controle<DTPicker>("Dt_Abertura");
    ASSERT_EQ(abertura.text(), QStringLiteral("31/02/2024"));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    caixas.esperar({QStringLiteral("O valor de Data abertura não é uma data válida."), QStringLiteral("Erro na data"),
                    vbOKOnly, vbExclamation},
                   vbOK);
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_FALSE(Vexo::Ic_UsuarioLogado());
    EXPECT_TRUE(janela->isVisible());
    EXPECT_FALSE(principal.isVisible());
    EXPECT_EQ(abertura.text(), QStringLiteral("31/02/2024"));
    EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Dt_Abertura"));
    teste::fotografar(*janela, QStringLiteral("SenhaDataDeAberturaRecusada"));

    DigitacaoNoFoco::teclar(Qt::Key_A, Qt::ControlModifier);
    DigitacaoNoFoco::digitar(QStringLiteral("05032024"));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    EXPECT_TRUE(Vexo::Ic_UsuarioLogado());
    EXPECT_TRUE(principal.isVisible());
    EXPECT_EQ(caixasGravados(), 1);
}

// The focus frame follows the focused field in the settings' colour, a
// little outside it.
TEST_F(SenhaTest, MolduraDoFocoSegueOCampo)
{
    carregar();
    janela->activateWindow();
    auto* senha = janela->controle<QWidget>("Ds_Senha");
    senha->setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() != senha)
        GTEST_SKIP() << "the platform gives no focus";
    auto* moldura = janela->controle<QWidget>("ShapeFoco");
    EXPECT_TRUE(moldura->isVisible());
    EXPECT_EQ(moldura->parentWidget(), senha->parentWidget());
    const QRect g = senha->geometry();
    EXPECT_EQ(moldura->geometry(), Twips::retangulo(g.x() * 15 - 25, g.y() * 15 - 15, g.width() * 15 + 50,
                                                    g.height() * 15 + 40));
    EXPECT_TRUE(moldura->styleSheet().contains(Vexo::CorRealceFoco().name()));
}

// The server ends the shared connection while another window holds it: the
// login's lookup meets the fall, opens the connection again and finds the
// cashier at the same try.
TEST_F(SenhaTest, LigacaoQueCaiNaConsultaEReaberta)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "an SQLite file has no server link that could fall";
    gravarCaixa(1, 1, hoje, Cd_SituacaoAberto);
    carregar();
    BOSistema& sistema = Vexo::ObBOSistema();
    sistema.AbrirConexao(QStringLiteral("Principal.Form_Load"));
    teste::derrubarLigacao(sistema.ObVO().ConnectionDb(), banco.stringConexao());
    digitar(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
    ok();
    EXPECT_TRUE(Vexo::Ic_UsuarioLogado());
    EXPECT_EQ(janela->Qt_Tentativas(), 1);
    EXPECT_EQ(encerramentos, 0);
}

// A failure after the cashier was found is no wrong password: it is
// reported and logged under the login, and the program ends without
// anybody logged in.
TEST_F(SenhaTest, FalhaDepoisDaConsultaEncerra)
{
    Senha::Ligacoes l = ligacoes();
    l.atualizarStatusBar = [] {
        throw Erro(ErroNumero::ObjetoNaoDefinido, QStringLiteral("Barra ausente"), QStringLiteral("Principal"));
    };
    janela = std::make_unique<Senha>(l);
    gravarCaixa(1, 1, hoje, Cd_SituacaoAberto);
    carregar();
    caixas.esperar(erro(QStringLiteral("Barra ausente")), vbOK);
    digitar(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
    ok();
    EXPECT_EQ(encerramentos, 1);
    EXPECT_FALSE(Vexo::Ic_UsuarioLogado());
    EXPECT_TRUE(logDoDia().contains(QStringLiteral("Principal, Senha.ModoZAV"))) << logDoDia().toStdString();
}

}  // namespace
