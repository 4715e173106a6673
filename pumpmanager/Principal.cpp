/*
 * Lays out the manager's main window in twips and routes its buttons, menus, tray icon and timer.
 * The timer ticks go straight to the cycle in m_ciclo, which writes its results back through the
 * PainelAutomacao overrides at the end; those find most boxes by object name, so the names given
 * while building are part of the contract. Load must follow construction: it opens the connection,
 * binds the driver and only then enables the timer. Play and Pause change the timer's interval,
 * while its enabled flag is a separate switch. Handlers that talk to the system or the log catch
 * their exceptions and pass them to registrar.
 */
#include "Principal.h"

#include "AutomacaoDeBombas.h"
#include "BOAutomacaoBomba.h"
#include "BOSistema.h"
#include "CaixaMensagem.h"
#include "ColcheteDoGerenciador.h"
#include "ConfiguracoesAutomacao.h"
#include "Erro.h"
#include "GravadorDeLogDeErros.h"
#include "HidraxModule.h"
#include "LinhaSerial.h"
#include "NovoCaminhoBD.h"
#include "OptionButton.h"
#include "Relogio.h"
#include "Sobre.h"
#include "TextBox.h"
#include "Timer.h"
#include "Twips.h"
#include "VOSistema.h"
#include "VisualizadorDeLog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QToolButton>

const QString Principal::TituloAplicacao = QStringLiteral("VEXO-HIDRAX Automação de Bombas");

namespace {

const QString Nome = QStringLiteral("Principal");
// Window size in twips (1440 to the inch). The top band and the three bottom strips use the same
// width, so they follow a change made here.
constexpr int LarguraTwips = 8600;
constexpr int AlturaTwips = 5850;
// Milliseconds between ticks while playing; cmdPlay_Click puts it in place of the 100 set by the
// constructor.
constexpr int IntervaloDeJogo = 1000;

// Names and places a widget and returns it with its own type, so creation and placement fit in one
// expression. Coordinates are relative to the parent the widget was created with. The name
// matters: findChild and the style sheet selectors depend on it.
template <class W>
W* colocar(W* w, const char* nome, int x, int y, int largura, int altura)
{
    w->setObjectName(QLatin1String(nome));
    w->setGeometry(Twips::retangulo(x, y, largura, altura));
    return w;
}

// Gives the label no object name; the panels that need one receive it from construir.
QLabel* rotulo(QWidget* pai, const QString& texto, int x, int y, int largura, int altura = 195)
{
    auto* r = new QLabel(texto, pai);
    r->setGeometry(Twips::retangulo(x, y, largura, altura));
    return r;
}

// Output only: locked against typing and out of the tab order. The name is the key by which the
// panel methods find the box later.
TextBox* caixaSomenteLeitura(QWidget* pai, const char* nome, int x, int y, int largura)
{
    auto* caixa = colocar(new TextBox(pai), nome, x, y, largura, 285);
    caixa->setLocked(true);
    caixa->setFocusPolicy(Qt::NoFocus);
    return caixa;
}

// Must return exactly the names used in construirLeitura: mostrarLeitura uses the box found by
// this name without testing for null.
const char* nomeDaCaixa(CaixaDeLeitura caixa)
{
    switch (caixa) {
    case CaixaDeLeitura::Qt_TentativaLeituraProximo: return "Qt_TentativaLeituraProximo";
    case CaixaDeLeitura::No_ProximoContadorAutomacao: return "No_ProximoContadorAutomacao";
    case CaixaDeLeitura::Qt_TentativaLeituraEspecifico: return "Qt_TentativaLeituraEspecifico";
    case CaixaDeLeitura::No_ProximoContador: return "No_ProximoContador";
    case CaixaDeLeitura::Qt_ErrosTentativaLeituraEspecifico: return "Qt_ErrosTentativaLeituraEspecifico";
    }
    // Reached only by a value outside the enumerators. With no default label, a compiler can warn
    // when a new enumerator has no case.
    return "";
}

// Ties a box to its label and to the struct member it shows, so building and filling the frame run
// over one table.
struct CampoDoAbastecimento {
    const char* nome;
    const char* rotulo;
    QString AbastecimentoMostrado::*valor;
};

// The order decides the place: even indexes go to the left column, odd ones to the right, two per
// row. Vl_Preco, index 5, lands in the right column of row 2, at y = 300 + 2 * 390 = 1080.
const CampoDoAbastecimento camposDoAbastecimento[] = {
    {"No_Contador", "Contador", &AbastecimentoMostrado::No_Contador},
    {"De_EnderecoLogicoBico", "Bico", &AbastecimentoMostrado::De_EnderecoLogicoBico},
    {"Dt_Termino", "Término", &AbastecimentoMostrado::Dt_Termino},
    {"Qt_TempoSegundos", "Duração", &AbastecimentoMostrado::Qt_TempoSegundos},
    {"Qt_Litros", "Quantidade", &AbastecimentoMostrado::Qt_Litros},
    {"Vl_Preco", "Preço", &AbastecimentoMostrado::Vl_Preco},
    {"Vl_Total", "Total", &AbastecimentoMostrado::Vl_Total},
    {"No_EncerranteFechamento", "Encerrante", &AbastecimentoMostrado::No_EncerranteFechamento},
};

struct Evento {
    const char* rotulo;
    const char* dica;
};

// The position is the panel number less one, as mostrarUltimoEvento receives it. The building loop
// and m_ultimosEventos are both sized for three entries.
const Evento eventos[] = {
    {"Busca", "última busca por abastecimento"},
    {"Envio", "último envio de comandos para bomba"},
    {"Conferencia", "última conferência de abastecimentos"},
};

// QColor::name() gives the #rrggbb form, which a style sheet accepts as it is.
QString corDeFundo()
{
    return HidraxModule::CorFundo().name();
}

}  // namespace

// m_ciclo receives this window as its panel before any widget exists, so the cycle must not write
// to the panel from its own constructor.
Principal::Principal(BOSistema& sistema, GravadorDeLogDeErros& gravador, VersaoDoPrograma versao,
                     FabricaDeLinha linha, QWidget* pai)
    : QMainWindow(pai)
    , m_sistema(sistema)
    , m_gravador(gravador)
    , m_versao(std::move(versao))
    , m_linha(std::move(linha))
    , m_ciclo(sistema, *this, QStringLiteral("Hidrax"), TituloAplicacao)
{
    setObjectName(Nome);
    setWindowTitle(QStringLiteral("Automação"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    construir();
    construirMenus();
    setFixedSize(Twips::pixels(LarguraTwips), Twips::pixels(AlturaTwips));
    // The size has to be fixed first, since rect().center() is half of the current size. With no
    // screen the window keeps its default position.
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    // Disabled until Form_Load has tried to bind the driver, so no tick comes before that.
    m_timer = new Timer(this, "TimerAutomacao");
    m_timer->setEnabled(false);
    m_timer->setInterval(100);
    connect(m_timer, &Timer::Disparou, &m_ciclo, &CicloAutomacao::TimerAutomacao_Timer);
    m_bandeja = new QSystemTrayIcon(QApplication::style()->standardIcon(QStyle::SP_ComputerIcon), this);
    m_bandeja->setObjectName(QStringLiteral("vsNotifyTry"));
    m_bandeja->setToolTip(TituloAplicacao);
    // Only a single or double click toggles the window; other activations, such as the context
    // click, are ignored.
    connect(m_bandeja, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason razao) {
        if (razao == QSystemTrayIcon::Trigger || razao == QSystemTrayIcon::DoubleClick)
            vsNotifyTry_Click();
    });
}

Principal::~Principal() = default;

// The parents own the widgets; the members are plain pointers for later access and must not be
// deleted.
void Principal::construir()
{
    auto* centro = new QWidget(this);
    setCentralWidget(centro);
    auto* faixa = colocar(new QWidget(centro), "Picture1", 0, 0, LarguraTwips, 600);
    faixa->setAutoFillBackground(true);
    faixa->setStyleSheet(QStringLiteral("#Picture1 { background: #000080; }"));
    auto* titulo = colocar(new QLabel(QStringLiteral("Automação de bombas"), faixa), "Label1", 120, 105, 5000, 390);
    titulo->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 14pt;"));
    m_play = colocar(new QToolButton(faixa), "cmdPlay", 7440, 75, 450, 450);
    m_play->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    m_play->setToolTip(QStringLiteral("Iniciar automação"));
    // Play starts disabled and Pause enabled, the same state cmdPlay_Click leaves, although the
    // timer is not running yet.
    m_play->setEnabled(false);
    m_pause = colocar(new QToolButton(faixa), "cmdPause", 7965, 75, 450, 450);
    m_pause->setIcon(style()->standardIcon(QStyle::SP_MediaPause));
    m_pause->setToolTip(QStringLiteral("Parar automação"));
    connect(m_play, &QToolButton::clicked, this, &Principal::cmdPlay_Click);
    connect(m_pause, &QToolButton::clicked, this, &Principal::cmdPause_Click);

    // No line limit is set, so lines pile up until the clear button or the first Form_Resize at
    // normal size empties the box.
    m_log = colocar(new QPlainTextEdit(centro), "PictureLog", 120, 720, 3000, 3135);
    m_log->setReadOnly(true);
    m_log->setFocusPolicy(Qt::NoFocus);
    m_log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_log->setStyleSheet(QStringLiteral("background: white;"));
    auto* limpar = colocar(new QPushButton(QStringLiteral("&Limpar Log"), centro), "cmdLimparLog", 120, 3930, 1500,
                           360);
    connect(limpar, &QPushButton::clicked, this, &Principal::cmdLimparLog_Click);

    construirUltimoAbastecimento(centro);
    construirLeitura(centro);

    // The selector carries the strip's object name, so the border is drawn on the strip alone and
    // not on the labels inside it.
    auto barra = [&](const char* nome, int y) {
        auto* b = colocar(new QWidget(centro), nome, 0, y, LarguraTwips, 330);
        b->setStyleSheet(QStringLiteral("#%1 { border-top: 1px solid gray; }").arg(QLatin1String(nome)));
        return b;
    };
    QWidget* ultimos = barra("StatusUltimosEventos", 4425);
    // Each panel takes 2820 twips, caption first and time 1230 further on. The last time starts at
    // 120 + 2 * 2820 + 1230 = 6990 and ends at 8390, inside the width of 8600.
    for (int i = 0; i < 3; ++i) {
        const int x = 120 + i * 2820;
        rotulo(ultimos, QString::fromUtf8(eventos[i].rotulo), x, 60, 1200, 225)->setToolTip(
            QString::fromUtf8(eventos[i].dica));
        m_ultimosEventos[i] = rotulo(ultimos, {}, x + 1230, 60, 1400, 225);
        m_ultimosEventos[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        m_ultimosEventos[i]->setToolTip(QString::fromUtf8(eventos[i].dica));
        m_ultimosEventos[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    // Panel1 names a label in each of the three strips, so a search by that name has to start from
    // the strip. The code here uses the member pointers instead.
    m_andamento = rotulo(barra("StatusAndamento", 4770), {}, 120, 60, 8360, 225);
    m_andamento->setObjectName(QStringLiteral("Panel1"));
    m_statusBar = rotulo(barra("StatusBar", 5115), {}, 120, 60, 8360, 225);
    m_statusBar->setObjectName(QStringLiteral("Panel1"));
}

void Principal::construirUltimoAbastecimento(QWidget* pai)
{
    auto* quadro = colocar(new QGroupBox(QStringLiteral("Último abastecimento"), pai), "fraUltimoAbastecimento",
                           3240, 660, 5240, 1860);
    // The left boxes end at 120 + 1080 + 1800 = 3000, just before the right column at 3100; the
    // right ones end at 5140, inside the frame's 5240. A ninth field would start a fifth row at y
    // = 1860, the frame's full height.
    for (size_t i = 0; i < std::size(camposDoAbastecimento); ++i) {
        const bool esquerda = i % 2 == 0;
        const int x = esquerda ? 120 : 3100;
        const int y = 300 + int(i / 2) * 390;
        rotulo(quadro, QString::fromUtf8(camposDoAbastecimento[i].rotulo), x, y + 45, 1060);
        caixaSomenteLeitura(quadro, camposDoAbastecimento[i].nome, x + 1080, y, esquerda ? 1800 : 960);
    }
}

void Principal::construirLeitura(QWidget* pai)
{
    auto* quadro =
        colocar(new QGroupBox(QStringLiteral("Leitura automação"), pai), "fraLeituraAutomacao", 3240, 2580, 5240, 1800);
    const QString cabecalhos[] = {QStringLiteral("Tentativas"), QStringLiteral("Contador"),
                                  QStringLiteral("Erros não tratados")};
    for (int coluna = 0; coluna < 3; ++coluna) {
        QLabel* cabecalho = rotulo(quadro, cabecalhos[coluna], 2880 + coluna * 760, 270, 760, 420);
        cabecalho->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        cabecalho->setWordWrap(true);
        QFont pequena = cabecalho->font();
        pequena.setPointSizeF(7.5);
        cabecalho->setFont(pequena);
    }
    // Row 0 belongs to the read of the next record, row 1 to that of an earlier one; the columns
    // follow the headings above. These names and those in opcoes are repeated in nomeDaCaixa and
    // selecionarLeitura and must change together.
    const char* caixas[2][3] = {
        {"Qt_TentativaLeituraProximo", "No_ProximoContadorAutomacao", "Qt_ErrosTentativaLeituraProximo"},
        {"Qt_TentativaLeituraEspecifico", "No_ProximoContador", "Qt_ErrosTentativaLeituraEspecifico"},
    };
    const char* opcoes[2] = {"Fl_TentativaLeituraProximo", "Fl_TentativaLeituraEspecifico"};
    const char* textos[2] = {"Leitura do próximo registro", "Leitura de registro anterior"};
    for (int linha = 0; linha < 2; ++linha) {
        const int y = 780 + linha * 420;
        auto* opcao = colocar(new OptionButton(quadro), opcoes[linha], 120, y, 2760, 285);
        opcao->setText(QString::fromUtf8(textos[linha]));
        opcao->setFocusPolicy(Qt::NoFocus);
        // The buttons only indicate: without mouse or focus the user cannot change them, and
        // selecionarLeitura alone sets them.
        opcao->setAttribute(Qt::WA_TransparentForMouseEvents);
        for (int coluna = 0; coluna < 3; ++coluna)
            caixaSomenteLeitura(quadro, caixas[linha][coluna], 2900 + coluna * 760, y, 720);
    }
}

void Principal::construirMenus()
{
    // Wires a menu entry to a member function taking no arguments; the checked flag that triggered
    // carries is dropped by the connection.
    auto acao = [this](QMenu* menu, const char* nome, const QString& texto, void (Principal::*membro)()) {
        QAction* a = menu->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        connect(a, &QAction::triggered, this, membro);
    };
    QMenu* opcoes = menuBar()->addMenu(QStringLiteral("&Opções"));
    QMenu* configuracoes = opcoes->addMenu(QStringLiteral("&Configurações"));
    acao(configuracoes, "mnuConfiguracoesAutomacao", QStringLiteral("&Automação"),
         &Principal::mnuConfiguracoesAutomacao_Click);
    acao(configuracoes, "mnuConfiguracoesBancoDeDados", QStringLiteral("&Banco de dados"),
         &Principal::mnuConfiguracoesBancoDeDados_Click);
    QMenu* logs = menuBar()->addMenu(QStringLiteral("&Arquivo de Log"));
    acao(logs, "mnuLogErrosGenericos", QStringLiteral("Erros &genericos"), &Principal::mnuLogErrosGenericos_Click);
    acao(logs, "mnuLogErrosLeituraAutomacao", QStringLiteral("Erros &leitura automação"),
         &Principal::mnuLogErrosLeituraAutomacao_Click);
    QMenu* ajuda = menuBar()->addMenu(QStringLiteral("Aj&uda"));
    acao(ajuda, "mnuAjudaSobre", QStringLiteral("&Sobre"), &Principal::mnuAjudaSobre_Click);
}

// Asked again on each call and not remembered, because the notification area can appear or go
// while the program runs.
bool Principal::BandejaDisponivel() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

// The flag is set before the work, so a call arriving while a message box of the load is open does
// not start a second one. A load that failed is not repeated either.
void Principal::Load()
{
    if (m_carregada)
        return;
    m_carregada = true;
    Form_Load();
}

void Principal::Form_Load()
{
    const QString rotulo = QStringLiteral("Principal.Form_Load");
    try {
        m_bandeja->show();
        // Connected before AbrirConexao, so that a state change signalled during the opening
        // already reaches the status bar.
        connect(&m_sistema, &BOSistema::MudouEstadoConexao, this, &Principal::mObBOSistema_MudouEstadoConexao,
                Qt::UniqueConnection);
        m_ciclo.mObBOBomba();
        m_sistema.AbrirConexao(rotulo);
        m_ciclo.SetUltimaExecucao();
        setStyleSheet(QStringLiteral("QMainWindow#Principal { background: %1; }").arg(corDeFundo()));
        m_ciclo.VerificarSeRelogioFoiAtrasado();
        // The user chose to end: leaving here keeps the timer disabled, so no tick runs without a
        // driver.
        if (!IniciarAutomacao())
            return;
        m_ciclo.ControleDeResponsabilidade();
        m_ciclo.VerificarPerdaAbastecimento();
        // Number 0 marks an event, not an error, and goes to the operation log. The copy in the
        // log box is lost when the window first shows at normal size, since Form_Resize empties
        // it; the file keeps it.
        m_ciclo.Log().GravaLogEMostraErroEmPicture(0, QStringLiteral("Iniciado Automacao"), Nome, QString(), this,
                                                   false, GravadorDeLogDoGerenciador::sufixoOperacao, false);
    } catch (...) {
        registrar(QStringLiteral("Form_Load"));
    }
    // Whether or not a step failed: a binding that failed leaves the
    // designed 100 ms, and each tick then meets the missing driver.
    m_timer->setEnabled(true);
    // A try of its own, so the connection is closed even after a failed load, and a failure to
    // close is logged separately.
    try {
        m_sistema.FecharConexao(rotulo);
    } catch (...) {
        registrar(QStringLiteral("Form_Load"));
    }
    if (!BandejaDisponivel())
        showMinimized();
}

// False when the user chose to end the program instead of configuring the box.
bool Principal::IniciarAutomacao()
{
    // Repeats until the cycle accepts a driver or the user declines. The factory is called for
    // each attempt, so every attempt gets its own line; without a factory the cycle gets null. No
    // is the default button, so a bare Enter ends the program.
    while (!m_ciclo.IniciarAutomacao(m_linha ? m_linha() : nullptr)) {
        const RespostaMsgBox resposta = CaixaMensagem::atual().mostrar(
            QStringLiteral("A automacao nao foi configurada, voce gostaria de configura-la?"),
            QStringLiteral("Automacao nao configurada"), vbYesNo, vbQuestion, vbDefaultButton2);
        if (resposta != vbYes) {
            encerrar();
            return false;
        }
        ConfiguracoesAutomacao tela(m_sistema, m_gravador, HidraxModule::CorRealceFoco(), this);
        tela.MostrarModal();
        // Reads the settings just edited, otherwise the next attempt would still see the old ones.
        // A failure here leaves the loop and ends in the catch of Form_Load.
        relancarComFonte(", ", "IniciarAutomacao", [&] { m_sistema.ObBOAutomacaoBomba().Consultar(false); });
    }
    cmdPlay_Click();
    return true;
}

// Sets the pace but does not enable the timer. During the load the timer is still disabled, so
// ticks begin only when Form_Load enables it.
void Principal::cmdPlay_Click()
{
    m_play->setEnabled(false);
    m_pause->setEnabled(true);
    m_timer->setInterval(IntervaloDeJogo);
}

// Leaves the enabled flag alone; only the interval and the two buttons change.
void Principal::cmdPause_Click()
{
    m_play->setEnabled(true);
    m_pause->setEnabled(false);
    m_timer->setInterval(0);
}

void Principal::cmdLimparLog_Click()
{
    m_log->clear();
}

// Each click toggles the window between shown and hidden.
void Principal::vsNotifyTry_Click()
{
    setVisible(true);
    // The flag decides and not isVisible(), because the line above has just shown the window. It
    // starts false, so the first click after the load shows the window and the second hides it.
    if (mIc_Visivel) {
        mIc_Visivel = false;
        esconder();
    } else {
        showNormal();
        mIc_Visivel = true;
    }
}

// Accepting only closes the window. The program ends through encerrar, which Form_Unload has
// already called, as main turns off quitting on the last closed window.
void Principal::closeEvent(QCloseEvent* e)
{
    if (Form_QueryUnload())
        e->accept();
    else
        e->ignore();
}

// True when the user confirmed the end; otherwise the manager goes on in
// the notification area.
bool Principal::Form_QueryUnload()
{
    // A failure while asking or hiding is logged and counts as No, so an error never closes the
    // window.
    try {
        const RespostaMsgBox resposta = CaixaMensagem::atual().mostrar(
            QStringLiteral("Deseja sair do gerenciador de automação? Se sair o sistema deixará de comunicar com as "
                           "bombas de abastecimento."),
            TituloAplicacao, vbYesNo, vbQuestion, vbDefaultButton2);
        if (resposta == vbYes) {
            Form_Unload();
            return true;
        }
        showMinimized();
        esconder();
        // Cleared so that the next click on the tray icon shows the window instead of hiding it
        // again.
        mIc_Visivel = false;
    } catch (...) {
        registrar(QStringLiteral("Sub Form_QueryUnload"));
    }
    return false;
}

// The guard keeps the final log entry from being written twice when the user has already confirmed
// the exit.
void Principal::encerrarSemPergunta()
{
    if (!m_encerrado)
        Form_Unload();
}

void Principal::Form_Unload()
{
    try {
        m_ciclo.Log().GravaLogEMostraErroEmPicture(0, QStringLiteral("Finalizado Automacao"), Nome, QString(), this,
                                                   false, GravadorDeLogDoGerenciador::sufixoOperacao, false);
        m_bandeja->hide();
    } catch (...) {
        registrar(QStringLiteral("Form_Unload"));
    }
    // Outside the try: a log that cannot be written must not stop the program from ending.
    encerrar();
}

// The base class goes first. Only minimising, restoring and the like matter here, and
// isMinimized() already gives the new state when this event arrives.
void Principal::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        Form_Resize();
}

void Principal::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    Form_Resize();
}

// The size is fixed; what is left of the rule is the log box emptied the
// first time the window shows at its size, and a minimised window living
// only in the notification area.
void Principal::Form_Resize()
{
    // A hidden window must not use up the one-time clearing, which is meant for the first real
    // showing.
    if (!isVisible())
        return;
    if (!isMinimized() && !mIc_LogLimpo) {
        m_log->clear();
        mIc_LogLimpo = true;
    }
    if (isMinimized() && BandejaDisponivel()) {
        hide();
        mIc_Visivel = false;
    }
}

// Leaves mIc_Visivel alone; both callers clear it themselves.
void Principal::esconder()
{
    if (BandejaDisponivel())
        hide();
    else
        showMinimized();
}

// The flag is needed besides exit(), which has no effect before the event loop runs, and the load
// runs before it. The caller learns of an early end through Encerrado().
void Principal::encerrar()
{
    m_encerrado = true;
    QCoreApplication::exit(0);
}

void Principal::mObBOSistema_MudouEstadoConexao(const QString& Nm_Metodo)
{
    try {
        Atualiza_StatusBar();
        Relogio::atual().cederInterface();
    } catch (...) {
        registrar(Nm_Metodo);
    }
}

void Principal::Atualiza_StatusBar()
{
    m_statusBar->setText(m_sistema.ObVO().Nm_MetodoAbriuConexao.toUpper());
}

// Runs a settings form between Pause and Play, then reads the system and the automation settings
// again before playing. If a step throws, Play is not called: the failure is logged and the Play
// button stays enabled for the user. On success it plays even if it was paused before.
void Principal::cmdConfiguracao_Click(const std::function<void()>& mostrarTela)
{
    try {
        cmdPause_Click();
        mostrarTela();
        m_sistema.Consultar(false);
        ColcheteDoGerenciador colchete(m_sistema.ObVO(), QStringLiteral("Principal.cmdConfiguracao_Click"));
        m_sistema.ObBOAutomacaoBomba().Consultar(false);
        colchete.fechar();
        cmdPlay_Click();
    } catch (...) {
        registrar(QStringLiteral("cmdConfiguracao_Click"));
    }
}

void Principal::mnuConfiguracoesAutomacao_Click()
{
    cmdConfiguracao_Click([this] {
        ConfiguracoesAutomacao tela(m_sistema, m_gravador, HidraxModule::CorRealceFoco(), this);
        tela.MostrarModal();
    });
}

void Principal::mnuConfiguracoesBancoDeDados_Click()
{
    // The result is dropped: the settings are read again whatever the user did in the form.
    cmdConfiguracao_Click([this] { NovoCaminhoBD(); });
}

bool Principal::NovoCaminhoBD()
{
    // The leading :: is needed; without it the name would resolve to this member, which takes no
    // arguments.
    return ::NovoCaminhoBD(m_sistema, m_gravador, this);
}

void Principal::mnuLogErrosGenericos_Click()
{
    try {
        // Opens the file of the current day, so errors from before midnight are not in it.
        VisualizadorDeLog::mostrar(m_ciclo.Log().ArquivoDoDia(GravadorDeLogDoGerenciador::sufixoErros), this);
    } catch (...) {
        registrar(QStringLiteral("cmdMostrarLog_Click"));
    }
}

void Principal::mnuLogErrosLeituraAutomacao_Click()
{
    try {
        VisualizadorDeLog::mostrar(m_ciclo.Log().ArquivoDoDia(GravadorDeLogDoGerenciador::sufixoErroAutomacao), this);
    } catch (...) {
        registrar(QStringLiteral("cmdMostrarLog_Click"));
    }
}

void Principal::mnuAjudaSobre_Click()
{
    try {
        Sobre sobre(m_versao, this);
        sobre.MostrarModal();
    } catch (...) {
        registrar(QStringLiteral("mnuAjudaSobre_Click"));
    }
}

// To be called from inside a catch block, since Erro::atual() gets no argument and has to find the
// exception being handled. The label extends the source: BOBomba.Alterar failing under Form_Load
// is logged as "BOBomba.Alterar, Principal.Form_Load". No message box is asked for, so an
// unattended manager is not held up.
void Principal::registrar(const QString& rotulo)
{
    const Erro e = Erro::atual();
    m_ciclo.Log().GravaLogEMostraErroEmPicture(e.numero(), e.descricao(),
                                               e.fonte() + QStringLiteral(", ") + Nome + QLatin1Char('.') + rotulo,
                                               rotulo, this, false, GravadorDeLogDoGerenciador::sufixoErros, false);
}

void Principal::imprimirNoLog(const QString& linha)
{
    m_log->appendPlainText(linha);
}

void Principal::mostrarLeitura(CaixaDeLeitura caixa, const QString& texto)
{
    findChild<TextBox*>(QLatin1String(nomeDaCaixa(caixa)))->setText(texto);
}

void Principal::selecionarLeitura(LeituraFeita leitura)
{
    auto* opcao = findChild<OptionButton*>(leitura == LeituraFeita::Fl_TentativaLeituraProximo
                                               ? QStringLiteral("Fl_TentativaLeituraProximo")
                                               : QStringLiteral("Fl_TentativaLeituraEspecifico"));
    opcao->setValue(true);
    // repaint() draws at once; update() would wait for the event loop, which gets no turn while a
    // tick is being served.
    opcao->repaint();
}

void Principal::mostrarAbastecimento(const AbastecimentoMostrado& abastecimento)
{
    // Every box is overwritten, so an empty member clears what the previous dispensing left there.
    for (const CampoDoAbastecimento& campo : camposDoAbastecimento)
        findChild<TextBox*>(QLatin1String(campo.nome))->setText(abastecimento.*campo.valor);
}

void Principal::mostrarUltimoEvento(int painel, const QString& hora)
{
    // Panels count from 1. at() throws std::out_of_range for anything but 1 to 3, 0 included, as
    // -1 becomes a huge index.
    m_ultimosEventos.at(painel - 1)->setText(hora);
}

void Principal::mostrarAndamento(const QString& texto)
{
    m_andamento->setText(texto);
}

void Principal::esconderSeMinimizada()
{
    // Without a notification area nothing is done, and the window stays minimised where the user
    // can reach it.
    if (isMinimized() && BandejaDisponivel())
        hide();
}

void Principal::habilitarTimerAutomacao(bool habilitado)
{
    // Leaves the interval as Play or Pause set it, so switching the ticks off and on does not undo
    // a pause.
    m_timer->setEnabled(habilitado);
}
