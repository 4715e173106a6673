/*
 * Shows the login window and carries out its three choices: leave, enter, or sell marked
 * dispensings on a timer. ModoZAV runs a login through entrar and decides what a failure means;
 * entrar looks up the user, checks the opening date, finds or creates the shift with AbrirCaixa,
 * sets the main window's menus and hands over to it. The timed path goes from
 * TimerEmissaoAutomatica_Timer through BaixaAutomaticaVenda to a sale callback. Both paths leave
 * their user and shift in the state held by Vexo. Connections are opened and closed under a text
 * label, so helpers share their caller's label to let its catch block close them.
 */
#include "Senha.h"

#include "BOAbastecimento.h"
#include "BOAtividadeEconomica.h"
#include "BOCaixa.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "CaixaMensagem.h"
#include "Connection.h"
#include "DTPicker.h"
#include "Data.h"
#include "DataDeAbertura.h"
#include "Erro.h"
#include "FiltroDeTeclas.h"
#include "GravadorDeLogDeErros.h"
#include "LoginDoUsuario.h"
#include "OptionButton.h"
#include "Recordset.h"
#include "Relogio.h"
#include "TextBox.h"
#include "Timer.h"
#include "Twips.h"
#include "VOAbastecimento.h"
#include "VOCaixa.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "VOUsuario.h"
#include "Variant.h"
#include "Vexo.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <memory>

namespace {

// Index of "OptEntrada(2)", not its place on screen: the option sits between "Sair" (0) and
// "Entrar" (1), at 1050 twips.
constexpr int Automatica = 2;


// The controls that move up when the automatic choice is hidden, with their
// tops while it shows.
struct Topo {
    // Must match a name given to construirControles, since the control is looked up by it.
    const char* nome;
    int twips;
};
// These tops repeat the ones in the constructor's control list, so a change of layout has to be
// made in both. "OptEntrada(0)" and "Label1" lie above the gap and are left out because they never
// move.
const Topo topos[] = {
    {"OptEntrada(1)", 1400}, {"LblUsuario", 1750}, {"Nm_Usuario", 1950},    {"LblSenha", 2350},
    {"Ds_Senha", 2550},      {"LblAbertura", 2950}, {"LblSequencial", 2950}, {"Dt_Abertura", 3150},
    {"No_Sequencial", 3150}, {"cmdOk", 3750},
};
// The distance from the automatic option's top to that of "Entrar": 1400 - 1050 = 350 twips.
constexpr int LacunaDaAutomatica = 350;

// The entries of the "Menu Fiscal", each running the main window's command
// of the same name.
struct EntradaFiscal {
    // Serves twice: as the object name of the login's own entry and as the key that finds the main
    // window's action when the entry is chosen.
    const char* nome;
    const char* texto;
};
// The order here is the order shown in the menu. The texts are read as UTF-8, which the accented
// last one depends on.
const EntradaFiscal entradasFiscais[] = {
    {"mnuImpressoraCupomFiscalLeituraX", "LX"},
    {"mnuImpressoraCupomFiscalLeituraMemoriaFiscal", "LMFC"},
    {"mnuFiscalLmfs", "LMFS"},
    {"mnuFiscalEspelhoMFD", "Espelho MFD"},
    {"mnuFiscalArquivoMFD", "Arq. MFD"},
    {"mnuFiscalTabelaDeProdutos", "Tab. Prod."},
    {"mnuFiscalEstoque", "Estoque"},
    {"mnuFiscalMovimentoPorECF", "Movimento por ECF"},
    {"mnuFiscalMeiosDePagamento", "Meios de Pagto"},
    {"mnuRelatorioGerencialCombustivelVendidoHoje", "Encerrantes"},
    {"mnuFiscalIdentificacaoPAF", "Identificação do PAF-ECF"},
};

// The sale entries that follow an open shift alone.
const char* const menusDeVenda[] = {
    "mnuVender", "mnuCancelarVenda", "mnuSuprirCaixa", "mnuSangrarCaixa", "mnuImpressoraCupomFiscal", "mnuRelatorios",
};

// The second button, "No", is the default, so pressing Enter without reading never creates or
// opens a shift.
RespostaMsgBox perguntar(const QString& texto, const QString& titulo)
{
    return CaixaMensagem::atual().mostrar(texto, titulo, vbYesNo, vbQuestion, vbDefaultButton2);
}

void avisar(const QString& texto, const QString& titulo, IconeMsgBox icone)
{
    CaixaMensagem::atual().mostrar(texto, titulo, vbOKOnly, icone);
}

// The time of day is dropped so that comparisons with an opening date compare days alone.
QDateTime hoje()
{
    return Data::semHora(Relogio::atual().agora());
}

}  // namespace

// The base is built first, from links that are still whole; only then are they moved into
// m_doPonto. Inside the body, the order matters too: the controls and the menu must exist before
// abaixoDoMenu moves the former below the latter.
Senha::Senha(Ligacoes ligacoes, QWidget* pai)
    : JanelaDeSenha(ligacoes, {&Vexo::gravador, &Vexo::CorRealceFoco}, pai), m_doPonto(std::move(ligacoes))
{
    setWindowTitle(QStringLiteral("ZAV - Login"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    construirControles({
        {"Image1", TipoControle::Label, {}, -1, QRect(120, 120, 735, 735)},
        {"Label1", TipoControle::Label, QStringLiteral("O que deseja fazer ?"), -1, QRect(960, 300, 2800, 255)},
        {"OptEntrada(0)", TipoControle::OptionButton, QStringLiteral("&Sair"), 0, QRect(360, 700, 3300, 255)},
        {"OptEntrada(2)", TipoControle::OptionButton, QStringLiteral("&Baixar vendas automaticamente"), 1,
         QRect(360, 1050, 3300, 255)},
        {"OptEntrada(1)", TipoControle::OptionButton, QStringLiteral("&Entrar"), 2, QRect(360, 1400, 3300, 255)},
        {"LblUsuario", TipoControle::Label, QStringLiteral("Usuário"), -1, QRect(360, 1750, 3200, 195)},
        {"Nm_Usuario", TipoControle::TextBox, {}, 3, QRect(360, 1950, 3200, 315)},
        {"LblSenha", TipoControle::Label, QStringLiteral("Senha"), -1, QRect(360, 2350, 3200, 195)},
        {"Ds_Senha", TipoControle::TextBox, {}, 4, QRect(360, 2550, 3200, 315), {}, 12},
        {"LblAbertura", TipoControle::Label, QStringLiteral("Data abertura"), -1, QRect(360, 2950, 2000, 195)},
        {"Dt_Abertura", TipoControle::DTPicker, {}, 5, QRect(360, 3150, 2000, 315)},
        {"LblSequencial", TipoControle::Label, QStringLiteral("Seq."), -1, QRect(2520, 2950, 1040, 195)},
        {"No_Sequencial", TipoControle::TextBox, {}, 6, QRect(2520, 3150, 1040, 315)},
        {"cmdOk", TipoControle::CommandButton, QStringLiteral("O&k"), 7, QRect(360, 3750, 3200, 375)},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    definirTamanhoTwips(3960, 5070);
    m_abertura = controle<DTPicker>("Dt_Abertura");
    m_abertura->setCustomFormat(QStringLiteral("dd/MM/yyyy"));
    m_sequencial = controle<TextBox>("No_Sequencial");
    // The cashier cannot type a sequence: the code alone writes it, "1" at each choice and the
    // next number when AbrirCaixa offers one.
    m_sequencial->setLocked(true);
    m_timer = new Timer(this, "TimerEmissaoAutomatica");
    m_timer->setInterval(5000);
    // Off until the automatic option is chosen; OptEntrada_Click switches it on and off.
    m_timer->setEnabled(false);
    construirMenuFiscal();
    abaixoDoMenu();
    ligarControles({Sair, Entrar, Automatica});
    connect(m_timer, &Timer::Disparou, this, &Senha::TimerEmissaoAutomatica_Timer);
    // The signal covers the whole application, so focus changes outside this window are filtered
    // out. A null widget means that the focus left the application.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
        if (agora && isAncestorOf(agora))
            realcarFoco();
    });
}

Senha::~Senha() = default;

// Each entry carries no logic of its own: it passes its name to mnuFiscal_Click, which triggers
// the action of that name in the main window. The name is captured by value because the connection
// outlives the loop.
void Senha::construirMenuFiscal()
{
    m_menuFiscal = new QMenuBar(this);
    QMenu* fiscal = m_menuFiscal->addMenu(QStringLiteral("&Menu Fiscal"));
    fiscal->setObjectName(QStringLiteral("mnuFiscal"));
    for (const EntradaFiscal& e : entradasFiscais) {
        const QString nome = QLatin1String(e.nome);
        QAction* acao = fiscal->addAction(QString::fromUtf8(e.texto));
        acao->setObjectName(nome);
        connect(acao, &QAction::triggered, this, [this, nome] { mnuFiscal_Click(nome); });
    }
    m_menuFiscal->adjustSize();
}

// The controls' places count from below the menu bar, as the window's own
// area begins there; the form's size already counts the menu, so the window
// keeps it and the area below the menu takes the rest.
void Senha::abaixoDoMenu()
{
    // The menu has to be filled by now, as its height decides where the area starts. With a height
    // of 20 pixels the area starts at 20 and is 20 pixels shorter than the window, while a control
    // at y = 50 keeps 50 inside it.
    const int altura = m_menuFiscal->sizeHint().height();
    m_menuFiscal->setGeometry(0, 0, width(), altura);
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("AreaDoLogin"));
    area->setGeometry(0, altura, width(), height() - altura);
    for (QWidget* w : Controles()) {
        // Taken before setParent, which moves a widget to (0, 0) in its new parent; without it the
        // controls would all pile up in the corner.
        const QRect lugar = w->geometry();
        w->setParent(area);
        w->setGeometry(lugar);
    }
    setFixedSize(size());
}

// Nobody is logged in: the commands that print drive the sale screen unseen.
void Senha::mnuFiscal_Click(const QString& entrada)
{
    // The main window is hidden before the command runs. A name with no matching action does
    // nothing.
    protegido("mnuFiscal_Click", [&] {
        m_ligacoes.principal->hide();
        if (auto* comando = m_ligacoes.principal->findChild<QAction*>(entrada))
            comando->trigger();
    });
}

// The controls come back as designed ("Entrar" chosen, fields empty), as a
// window loaded afresh has them; then each step of the load is reported on
// its own and the next one runs.
bool Senha::Form_Load()
{
    // The result is true whatever happens in the steps: each one has its own protegido, so a
    // failure in one does not keep the others from running. The main window is loaded before the
    // economic activity is consulted for the layout.
    setFl_ContinuarExecucao(false);
    OptEntrada(Entrar).setValue(true);
    protegido("Form_Load", [&] {
        m_ligacoes.carregarPrincipal();
        m_ligacoes.principal->hide();
    });
    protegido("Form_Load", [&] {
        if (m_ligacoes.splash)
            m_ligacoes.splash->hide();
    });
    protegido("Form_Load", [&] { m_abertura->setValue(DataDeAbertura::padrao(Relogio::atual().agora())); });
    ConfigurarOpcoesAtividadeEconomica();
    return true;
}

void Senha::Form_KeyPress(int& KeyAscii)
{
    // KeyAscii is both input and output: the filter's answer replaces the typed key. The filter
    // gets the focused control to judge the key by, and a callback to move the focus, since
    // focusNextPrevChild is protected and can't be called from outside the window.
    KeyAscii = FiltroDeTeclas::doLogin(KeyAscii, focusWidget(), [this](bool frente) { focusNextPrevChild(frente); },
                                       QStringLiteral("Aqui so e permitido a digitacao de Números"));
}

void Senha::ConfigurarOpcoesAtividadeEconomica()
{
    // Tops are worked out from the table and not from where the controls stand, so running this
    // again never adds up shifts. Without fuel sales cmdOk goes to 3750 - 350 = 3400 and "Entrar"
    // to 1400 - 350 = 1050, the place of the hidden option; with them both return to 3750 and
    // 1400.
    protegido("ConfigurarOpcoesAtividadeEconomica", [&] {
        const bool combustiveis = Vexo::ObBOAtividadeEconomica().ObVO().Ic_VendeCombustiveis;
        OptEntrada(Automatica).setVisible(combustiveis);
        const int deslocamento = combustiveis ? 0 : LacunaDaAutomatica;
        for (const Topo& t : topos) {
            QWidget* w = controle<QWidget>(t.nome);
            w->move(w->x(), Twips::pixels(t.twips - deslocamento));
        }
    });
}

void Senha::habilitarCampos(bool habilitados)
{
    // "No_Sequencial" is left out on purpose of this list: its label follows the other fields, but
    // the box itself stays disabled under every choice.
    for (const char* nome : {"LblUsuario", "Nm_Usuario", "LblSenha", "Ds_Senha", "LblAbertura", "Dt_Abertura",
                             "LblSequencial"})
        controle<QWidget>(nome)->setEnabled(habilitados);
}

void Senha::OptEntrada_Click(int Index)
{
    // Every choice starts from the same blank state, fields empty and disabled, and then "Entrar"
    // alone opens them again. The timer runs only under the automatic choice, which also hides the
    // button because nothing is left to confirm.
    protegido("OptEntrada_Click", [&] {
        m_usuario->setText(QString());
        m_senha->setText(QString());
        m_sequencial->setText(QStringLiteral("1"));
        habilitarCampos(false);
        m_sequencial->setEnabled(false);
        auto* ok = controle<QPushButton>("cmdOk");
        ok->setVisible(Index != Automatica);
        m_timer->setEnabled(Index == Automatica);
        if (Index == Sair) {
            ok->setText(QStringLiteral("Sair"));
        } else if (Index == Entrar) {
            ok->setText(QStringLiteral("Entrar"));
            habilitarCampos(true);
            // Must follow habilitarCampos(true), as a disabled control does not accept the focus.
            m_usuario->setFocus();
        }
    });
}

// Any failure but a wrong user or password is reported and ends the program.
void Senha::ModoZAV()
{
    // The same label is used by porTrocaDeTurno, so a query that throws there has its connection
    // closed by the catch below.
    const QString rotulo = QStringLiteral("Senha.ModoZAV");
    BOSistema& sistema = Vexo::ObBOSistema();
    try {
        entrar();
    } catch (...) {
        const Erro e = Erro::atual();
        sistema.FecharConexao(rotulo);
        // A wrong user or password with tries left goes back to the caller and the program carries
        // on. When the tries have run out the same error falls through to TerminaPrograma, without
        // being logged as a failure.
        if (e.numero() == ErroNumero::RegistroNaoEncontrado && !LoginDoUsuario::senhaInvalida(Qt_Tentativas()))
            throw e;
        if (e.numero() != ErroNumero::RegistroNaoEncontrado)
            registrar("ModoZAV");
        sistema.FecharConexao(rotulo);
        TerminaPrograma();
    }
}

void Senha::entrar()
{
    // The order is part of the contract: AbrirCaixa needs the employee found by this lookup, and a
    // refused date returns before any shift is touched, leaving the login open.
    consultarUsuario();
    if (!dataDeAberturaAceita())
        return;
    bool incluido = false;
    // A false answer from AbrirCaixa does not stop the login: the main window still opens, with
    // its sale menus disabled. The argument is evaluated first, so incluido is settled before it
    // is read further down.
    HabilitaTodasOpcoes(AbrirCaixa(incluido));
    m_doPonto.verificarDiretorios();
    m_ligacoes.atualizarStatusBar();
    hide();
    IniciaPrograma();
    m_ligacoes.principal->show();
    // The company's setting is queried last, so the database is asked only when a shift was really
    // inserted and there is a window to show.
    if (incluido && m_doPonto.responsabilidadesCaixa && porTrocaDeTurno())
        m_doPonto.responsabilidadesCaixa();
    // Set only after the main window is shown and the shift-change window has returned, so until
    // then Vexo still says that nobody is logged in.
    Vexo::setIc_UsuarioLogado(true);
    m_senha->setText(QString());
    Unload();
}

bool Senha::porTrocaDeTurno() const
{
    const QString rotulo = QStringLiteral("Senha.ModoZAV");
    BOSistema& sistema = Vexo::ObBOSistema();
    sistema.AbrirConexao(rotulo);
    const bool porTurno = Vexo::ObBOEmpresaUsuaria().ExisteControleResponsabilidadePorTrocaTurno();
    sistema.FecharConexao(rotulo);
    return porTurno;
}

// The password reaches the record only to become its digest; nothing here
// keeps or writes the typed text. A link to the server that fell under the
// lookup (the connection then unusable, or found closed) is opened again and
// the lookup run again, at most three times per try.
void Senha::consultarUsuario()
{
    const QString rotulo = QStringLiteral("Senha.ModoZAV");
    BOSistema& sistema = Vexo::ObBOSistema();
    BOUsuario& usuario = Vexo::ObBOUsuario();
    usuario.ObVO().Default();
    // Counted before the lookup, so that a lookup which throws still uses up a try.
    contarTentativa();
    usuario.setObBOSistema(&sistema);
    usuario.ObVO().Cd_PessoaUsuaria = sistema.ObVO().Cd_PessoaUsuaria;
    consultarDigitado(sistema, usuario, rotulo);
}

bool Senha::dataDeAberturaAceita()
{
    // A value the picker itself does not accept ends here without a message from this method; the
    // two messages below are for valid dates that the opening rule refuses.
    if (!m_abertura->dataAceita())
        return false;
    const DataDeAbertura::Recusa recusa = DataDeAbertura::recusa(m_abertura->Value(), Relogio::atual().agora());
    if (recusa == DataDeAbertura::Recusa::Nenhuma)
        return true;
    avisar(recusa == DataDeAbertura::Recusa::Futura ? QStringLiteral("Nao e permitido abrir um caixa com data futura.")
                                                    : QStringLiteral("Nao e permitido abrir um caixa antigo."),
           QStringLiteral("Data invalida"), vbExclamation);
    // A disabled picker cannot take the focus, so it is asked first.
    if (m_abertura->isEnabled())
        m_abertura->setFocus();
    return false;
}

QAction& Senha::menu(const char* nome) const
{
    // The name must be that of an action the main window owns, because the result is dereferenced
    // at once.
    return *m_ligacoes.principal->findChild<QAction*>(QLatin1String(nome));
}

// With no shift open the two responsibility entries keep their visibility.
bool Senha::HabilitaTodasOpcoes(bool Ic_CaixaAberto)
{
    // The return value is true even when the body fails, so it says nothing about the menus. The
    // return inside the body leaves the lambda alone.
    protegido("HabilitaTodasOpcoes", [&] {
        for (const char* nome : menusDeVenda)
            menu(nome).setEnabled(Ic_CaixaAberto);
        QAction& desbloqueio = menu("mnuResponsabilidades");
        QAction& trocaDeTurno = menu("mnuResponsabilidadesAntiga");
        if (!Ic_CaixaAberto) {
            desbloqueio.setEnabled(false);
            trocaDeTurno.setEnabled(false);
            return;
        }
        const QString rotulo = QStringLiteral("Senha.HabilitaTodasOpcoes");
        BOSistema& sistema = Vexo::ObBOSistema();
        BOEmpresaUsuaria& empresa = Vexo::ObBOEmpresaUsuaria();
        sistema.AbrirConexao(rotulo);
        const bool porBico = empresa.ExisteControleResponsabilidadePorDesbloqueioDeBico();
        const bool porTurno = empresa.ExisteControleResponsabilidadePorTrocaTurno();
        sistema.FecharConexao(rotulo);
        // Responsibility by nozzle release sets both visibility and enabling. For the shift
        // change, a "no" only hides the entry and leaves its enabled state as it was.
        desbloqueio.setVisible(porBico);
        desbloqueio.setEnabled(porBico);
        trocaDeTurno.setVisible(porTurno);
        if (porTurno)
            trocaDeTurno.setEnabled(true);
    });
    return true;
}

bool Senha::AbrirCaixa(bool& Ic_CaixaIncluido)
{
    const QString rotulo = QStringLiteral("Senha.AbrirCaixa");
    BOSistema& sistema = Vexo::ObBOSistema();
    try {
        auto novo = std::make_unique<BOCaixa>();
        BOCaixa& caixa = *novo;
        // The module owns the object from here on, and the reference taken above stays good
        // because moving the pointer does not move the object. It is handed over before the query,
        // so criarCaixa finds the same, already filled shift through Vexo.
        Vexo::setObBOCaixa(std::move(novo));
        caixa.setObBOSistema(&sistema);
        VOCaixa& vo = caixa.ObVO();
        vo.Cd_PessoaUsuaria = sistema.ObVO().Cd_PessoaUsuaria;
        vo.setCd_Funcionario(Vexo::ObBOUsuario().ObVO().Cd_Funcionario());
        vo.No_Sequencial = Variant(m_sequencial->Text()).paraByte();
        vo.Dt_Abertura = Data::semHora(m_abertura->Value());
        bool existe = true;
        sistema.AbrirConexao(rotulo);
        try {
            caixa.Consultar(false);
        } catch (const Erro& e) {
            // Only "not found" is an answer here, meaning the shift may be created. Any other
            // error goes to the outer catch, which logs it, closes the connection and returns
            // false.
            if (e.numero() != ErroNumero::RegistroNaoEncontrado)
                throw;
            existe = false;
        }
        // Closed before the questions below, so no connection is held while the cashier makes up
        // their mind.
        sistema.FecharConexao(rotulo);
        if (!existe) {
            const RespostaMsgBox criar =
                perguntar(QStringLiteral("Este caixa não existe, deixa criá-lo?"), QStringLiteral("Iniciar caixa?"));
            // criarCaixa runs only after a "yes"; a "no" returns false and leaves Ic_CaixaIncluido
            // untouched.
            return criar == vbYes && criarCaixa(Ic_CaixaIncluido);
        }
        // A shift of an earlier day is taken as it is, open or not.
        if (vo.Cd_Situacao == Cd_SituacaoAberto || Data::semHora(vo.Dt_Abertura) != hoje())
            return true;
        // With sequence 1 closed today, the cashier is offered 2. On "yes" the box takes "2" and
        // the method runs again: 2 is used if open, offered for creation if it does not exist, and
        // leads to an offer of 3 if it is closed too.
        const QString proximo = QString::number(int(vo.No_Sequencial) + 1);
        if (perguntar(QStringLiteral("Esse caixa nao esta aberto. Deseja tentar abrir o sequencial %1 ?").arg(proximo),
                      QStringLiteral("Esse caixa nao esta aberto, incluir um novo?"))
            != vbYes)
            return false;
        m_sequencial->setText(proximo);
        // The nested call gives the module a new BOCaixa, so caixa and vo must not be used after
        // it. It reads the sequence from the box, which is why the text is set first.
        return AbrirCaixa(Ic_CaixaIncluido);
    } catch (...) {
        registrar("AbrirCaixa");
        sistema.FecharConexao(rotulo);
        return false;
    }
}

// Only today's shift may be created.
bool Senha::criarCaixa(bool& Ic_CaixaIncluido)
{
    if (Data::semHora(m_abertura->Value()) != hoje()) {
        avisar(QStringLiteral("É permitido abertura de caixa somente para a data atual, esse caixa nao foi criado"),
               QStringLiteral("Erro inclusao de caixa"), vbExclamation);
        return false;
    }
    // AbrirCaixa's label, so that its catch closes the connection if the insert or the reading
    // back throws.
    const QString rotulo = QStringLiteral("Senha.AbrirCaixa");
    BOSistema& sistema = Vexo::ObBOSistema();
    BOCaixa& caixa = *Vexo::ObBOCaixa();
    VOCaixa& vo = caixa.ObVO();
    // Date and hour come from one reading of the clock, so midnight cannot fall between them.
    const QDateTime agora = Relogio::atual().agoraEmSegundos();
    vo.Dt_Abertura = Data::semHora(agora);
    vo.Hr_Abertura = agora.time().toString(QStringLiteral("HH:mm:ss"));
    vo.Cd_Situacao = Cd_SituacaoAberto;
    sistema.AbrirConexao(rotulo);
    caixa.Incluir();
    // Set as soon as the insert returns: the flag tells that a row was written, even if the
    // reading back that follows fails.
    Ic_CaixaIncluido = true;
    caixa.Consultar(false);
    sistema.FecharConexao(rotulo);
    return true;
}

// ---- Automatic sale ----

void Senha::TimerEmissaoAutomatica_Timer()
{
    // Stopped for the whole run, so a sale that takes longer than the 5 s interval is not started
    // a second time on top of itself. The options are disabled for the same span, which keeps the
    // choice from changing midway.
    m_timer->setEnabled(false);
    for (int i : {int(Sair), int(Entrar), Automatica})
        OptEntrada(i).setEnabled(false);
    protegido("TimerEmissaoAutomatica_Timer", [this] { BaixaAutomaticaVenda(); });
    m_timer->setEnabled(true);
    for (int i : {int(Sair), int(Entrar), Automatica})
        OptEntrada(i).setEnabled(true);
    Relogio::atual().cederInterface();
    OptionButton& automatica = OptEntrada(Automatica);
    // Disabling the option took the focus from it, so it is given back, unless the layout hides
    // the option. isVisibleTo looks at the option within this window, even while the window itself
    // is not shown.
    if (automatica.isVisibleTo(this) && automatica.isEnabled())
        automatica.setFocus();
}

// True only when the sale callback says so; an empty queue and a failure both give false. Failures
// are logged here and do not reach the timer.
bool Senha::BaixaAutomaticaVenda()
{
    const QString conexao = QStringLiteral("Senha.BaixaAutomaticaVenda");
    const QString titulo = QStringLiteral("Emissao automática");
    BOSistema& sistema = Vexo::ObBOSistema();
    bool resultado = false;
    try {
        if (m_doPonto.descarregarTelaDeVenda)
            m_doPonto.descarregarTelaDeVenda();
        Vexo::MostrarMensagemTTL(QStringLiteral("Iniciado emissão automática de venda"), titulo, 30);
        BOAbastecimento abastecimento;
        abastecimento.setObBOSistema(&sistema);
        abastecimento.ObVO().Cd_PessoaUsuaria = sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
        sistema.AbrirConexao(conexao);
        // The rows are read after the connection is closed, by Eof here and later by the sale, so
        // the recordset must not depend on an open connection.
        db::Recordset rs = abastecimento.ConsultarProximoAbastecimentosBaixaAutomatica();
        sistema.FecharConexao(conexao);
        if (rs.Eof()) {
            Vexo::MostrarMensagemTTL(QStringLiteral("Não existe abastecimento para baixa automática para esse computador"),
                                     titulo, 1);
        } else {
            // Has to come before the sale, which is to be booked to this cashier and shift.
            assumirCaixaDoAbastecimento(rs, conexao);
            if (!m_doPonto.venderAutomaticamente)
                throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido);
            resultado = m_doPonto.venderAutomaticamente(rs);
            Vexo::MostrarMensagemTTL(QStringLiteral("Concluído emissão automática de venda"), titulo, 1);
        }
    } catch (...) {
        const Erro e = Erro::atual();
        GravadorDeLogDeErros& gravador = Vexo::gravador();
        gravador.GravaLogEMostraErro(e.numero(), e.descricao(), e.fonte() + QStringLiteral(", Senha.BaixaAutomaticaVenda"),
                                     QStringLiteral("BaixaAutomaticaVenda"), true, gravador.NomeArquivoLog(), false,
                                     true);
    }
    // Runs on success and on failure alike; an error in closing is swallowed so that it cannot
    // replace the result.
    semPropagarFalha([&] { sistema.FecharConexao(conexao); });
    return resultado;
}

// The sale is booked to the cashier's latest open shift, which need not be
// the one recorded with the dispensing.
void Senha::assumirCaixaDoAbastecimento(db::Recordset& rs, const QString& conexao)
{
    BOSistema& sistema = Vexo::ObBOSistema();
    const int32_t empresa = sistema.ObBOEmpresaUsuaria().ObVO().Cd_PessoaUsuaria();
    // No shift exists yet when nobody has logged in since the start. An existing object is reused,
    // with its company and employee overwritten before the query.
    if (!Vexo::ObBOCaixa()) {
        auto caixa = std::make_unique<BOCaixa>();
        Vexo::setObBOCaixa(std::move(caixa));
    }
    BOUsuario& usuario = Vexo::ObBOUsuario();
    usuario.setObBOSistema(&sistema);
    usuario.ObVO().Cd_PessoaUsuaria = empresa;
    usuario.ObVO().Cd_Usuario = rs.valor(QStringLiteral("Cd_Usuario")).paraLong();
    sistema.AbrirConexao(conexao);
    // The user is loaded before the shift, each under its own opening of the connection. If either
    // query throws, the caller's catch handles it and closes by the label it passed in.
    usuario.Consultar(false);
    sistema.FecharConexao(conexao);
    BOCaixa& caixa = *Vexo::ObBOCaixa();
    caixa.setObBOSistema(&sistema);
    caixa.ObVO().Cd_PessoaUsuaria = empresa;
    caixa.ObVO().setCd_Funcionario(rs.valor(QStringLiteral("Cd_Funcionario")).paraLong());
    sistema.AbrirConexao(conexao);
    caixa.ConsultarUltimoCaixa();
    sistema.FecharConexao(conexao);
}
