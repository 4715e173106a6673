/*
 * Shows the login dialog and carries a successful login over to the main window. Form_Load resets
 * the dialog, and the chosen option decides whether the fields are open for typing. ModoVarnelo
 * then runs entrar, which looks up the user first and the company's data after it, and sorts
 * failures into a new try, a logged error or the program's end. The results stay in the objects
 * held by ModuleVarnelo, where the rest of the program finds them.
 */
#include "Senha.h"

#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BOUsuario.h"
#include "CaixaMensagem.h"
#include "ComboBox.h"
#include "Erro.h"
#include "FiltroDeTeclas.h"
#include "GravadorDeLogDeErros.h"
#include "LoadCombo.h"
#include "LoginDoUsuario.h"
#include "ModuleVarnelo.h"
#include "OptionButton.h"
#include "TextBox.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "Variant.h"

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

namespace {

// The lookup and each FecharConexao in this code are given the same label, so that they refer to
// the same bracket.
const QString Rotulo = QStringLiteral("Senha.ModoVarnelo");

}  // namespace

// The base is initialised first, from its own part of `ligacoes`; only the field added by the
// derived struct is moved out afterwards.
Senha::Senha(Ligacoes ligacoes, QWidget* pai)
    : JanelaDeSenha(ligacoes, {&ModuleVarnelo::gravador, &ModuleVarnelo::CorRealceFoco}, pai),
      m_configurarOpcoesDaAtividadeEconomica(std::move(ligacoes.configurarOpcoesDaAtividadeEconomica))
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    construirControles({
        {"Image1", TipoControle::Label, {}, -1, QRect(120, 120, 735, 735)},
        {"Label1", TipoControle::Label, QStringLiteral("O que deseja fazer ?"), -1, QRect(960, 300, 2800, 255)},
        {"OptEntrada(0)", TipoControle::OptionButton, QStringLiteral("&Sair"), 0, QRect(360, 950, 3300, 255)},
        {"OptEntrada(1)", TipoControle::OptionButton, QStringLiteral("Entrar"), 1, QRect(360, 1300, 3300, 255)},
        {"LblEmpresa", TipoControle::Label, QStringLiteral("Empresa"), -1, QRect(360, 1700, 3500, 195)},
        {"Cd_PessoaUsuaria", TipoControle::ComboBox, {}, 2, QRect(360, 1900, 3500, 315)},
        {"LblUsuario", TipoControle::Label, QStringLiteral("Usuário"), -1, QRect(360, 2350, 3500, 195)},
        {"Nm_Usuario", TipoControle::TextBox, {}, 3, QRect(360, 2550, 3500, 315)},
        {"LblSenha", TipoControle::Label, QStringLiteral("Senha"), -1, QRect(360, 3000, 3500, 195)},
        {"Ds_Senha", TipoControle::TextBox, {}, 4, QRect(360, 3200, 3500, 315)},
        {"cmdOk", TipoControle::CommandButton, QStringLiteral("O&k"), 5, QRect(360, 3800, 3500, 375)},
        {"ShapeFoco", TipoControle::ShapeFoco},
    });
    definirTamanhoTwips(4250, 5000);
    setFixedSize(size());
    // Valid only after construirControles, which creates the controls that are looked up by name.
    m_empresa = controle<ComboBox>("Cd_PessoaUsuaria");
    ligarControles({Sair, Entrar});
    // An option that takes the focus is chosen; the frame follows the focus.
    ligar(qApp, &QApplication::focusChanged, "RealcaFoco", [this](QWidget*, QWidget* agora) {
        // The signal covers the whole application: focus lost altogether arrives as null, and
        // other windows' controls arrive here too.
        if (!agora || !isAncestorOf(agora))
            return;
        if (auto* opcao = qobject_cast<OptionButton*>(agora); opcao && !opcao->Value())
            opcao->setValue(true);
        realcarFoco();
    });
}

Senha::~Senha() = default;

// The main window is loaded hidden the first time; the companies listed
// afresh and the dialog cleared each time.
bool Senha::Form_Load()
{
    setFl_ContinuarExecucao(false);
    protegido("Form_Load", [&] {
        m_ligacoes.carregarPrincipal();
        m_ligacoes.principal->hide();
        if (m_ligacoes.splash)
            m_ligacoes.splash->hide();
        LoadCombo::CarregaComboBox(ModuleVarnelo::ObBOSistema().ObVO(), ModuleVarnelo::gravador(), *m_empresa);
        m_usuario->setText(QString());
        m_senha->setText(QString());
        if (m_empresa->ListCount() > 0)
            m_empresa->setListIndex(0);
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted while both are cleared and then restored.
        for (int i : {Sair, Entrar}) {
            OptionButton& opcao = OptEntrada(i);
            opcao.setAutoExclusive(false);
            opcao.setChecked(false);
            opcao.setAutoExclusive(true);
        }
        habilitarCampos(false);
        setWindowTitle(QStringLiteral("Senha - ") + ModuleVarnelo::TituloAplicacao);
    });
    return true;
}

// Activation: "&Sair" takes the focus, and with it the choice.
void Senha::showEvent(QShowEvent* e)
{
    Formulario::showEvent(e);
    // Deferred to the event loop, after the showing is done; by then the window may be hidden
    // again, hence the check.
    QTimer::singleShot(0, this, [this] {
        OptionButton& sair = OptEntrada(Sair);
        if (isVisible() && sair.isEnabled())
            sair.setFocus(Qt::ActiveWindowFocusReason);
    });
}

void Senha::Form_KeyPress(int& KeyAscii)
{
    KeyAscii = FiltroDeTeclas::doLogin(KeyAscii, focusWidget(), [this](bool frente) { focusNextPrevChild(frente); });
}

// Labels are switched along with their fields. Disabled fields are passed over by Tab, so with
// "&Sair" chosen it goes straight to the button.
void Senha::habilitarCampos(bool habilitados)
{
    for (const char* nome : {"LblEmpresa", "Cd_PessoaUsuaria", "LblUsuario", "Nm_Usuario", "LblSenha", "Ds_Senha"})
        controle<QWidget>(nome)->setEnabled(habilitados);
}

// Each choice drops what was typed and starts from disabled fields; only "Entrar" opens them
// again.
void Senha::OptEntrada_Click(int Index)
{
    protegido("OptEntrada_Click", [&] {
        m_usuario->setText(QString());
        m_senha->setText(QString());
        habilitarCampos(false);
        auto* ok = controle<QPushButton>("cmdOk");
        ok->setVisible(true);
        if (Index == Sair) {
            ok->setText(QStringLiteral("Sair"));
            return;
        }
        ok->setText(QStringLiteral("Entrar"));
        habilitarCampos(true);
        // After the arrow that chose it, which puts the focus on the option
        // once its click is done.
        QTimer::singleShot(0, this, [this] {
            // With a single company there is nothing to choose; with none or several the focus
            // goes to the list.
            if (m_empresa->ListCount() == 1)
                m_usuario->setFocus();
            else
                m_empresa->setFocus();
        });
    });
}

// A missing key returns the focus to the user, and other errors are logged. For a wrong user or
// password, senhaInvalida gets the number of tries: on 1 and 2 it returns false and the error goes
// on to the caller, on 3 it returns true and the program ends.
void Senha::ModoVarnelo()
{
    BOSistema& sistema = ModuleVarnelo::ObBOSistema();
    try {
        entrar();
    } catch (...) {
        // The error is copied before anything else is called, because its number decides the path
        // and it may be thrown again.
        Erro e = Erro::atual();
        sistema.FecharConexao(Rotulo);
        if (e.numero() == ErroNumero::ChaveNaoInformada) {
            m_usuario->setFocus();
            return;
        }
        if (e.numero() != ErroNumero::RegistroNaoEncontrado) {
            registrar("ModoVarnelo");
            sistema.FecharConexao(Rotulo);
            return;
        }
        if (!LoginDoUsuario::senhaInvalida(Qt_Tentativas())) {
            e.acrescentarFonte(QStringLiteral(" -> , Senha.ModoVarnelo, "));
            throw e;
        }
        sistema.FecharConexao(Rotulo);
        TerminaPrograma();
    }
}

// The user comes first: if that lookup throws, nothing below runs and the dialog stays up. The
// menus are set last, once the economic activity is read and the program started.
void Senha::entrar()
{
    consultarUsuario();
    ModuleVarnelo::ConsultarEmpresaUsuaria();
    ModuleVarnelo::ConsultarAtividadeEconomica();
    m_ligacoes.atualizarStatusBar();
    hide();
    IniciaPrograma();
    m_configurarOpcoesDaAtividadeEconomica();
}

void Senha::consultarUsuario()
{
    BOSistema& sistema = ModuleVarnelo::ObBOSistema();
    BOUsuario& usuario = ModuleVarnelo::novoUsuario();
    // Counted before the lookup, so an empty user and a successful login use up a try as well.
    contarTentativa();
    // With no company chosen the code is 0. It is set in all three objects before the lookup, and
    // the company read after login relies on it.
    const int32_t empresa = m_empresa->ListIndex() >= 0 ? m_empresa->ItemData(m_empresa->ListIndex()) : 0;
    sistema.ObVO().Cd_PessoaUsuaria = empresa;
    ModuleVarnelo::ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(empresa);
    usuario.ObVO().Cd_PessoaUsuaria = empresa;
    consultarDigitado(sistema, usuario, Rotulo);
}

// The object outlives its unloading, so the password is cleared explicitly instead of staying in
// the box until the next load.
void Senha::aoMostrarPrincipal()
{
    m_senha->setText(QString());
    Unload();
}
