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
#include "ShapeFoco.h"
#include "TextBox.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "VOUsuario.h"
#include "Variant.h"

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

namespace {

const char* const Nome = "Senha";
const QString Rotulo = QStringLiteral("Senha.ModoVarnelo");

enum Entrada { Sair = 0, Entrar = 1 };

}  // namespace

Senha::Senha(Ligacoes ligacoes, QWidget* pai)
    : Formulario(pai), m_ligacoes(std::move(ligacoes))
{
    setObjectName(QLatin1String(Nome));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setKeyPreview(true);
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
    m_empresa = controle<ComboBox>("Cd_PessoaUsuaria");
    m_usuario = controle<TextBox>("Nm_Usuario");
    m_senha = controle<TextBox>("Ds_Senha");
    m_senha->setEchoMode(QLineEdit::Password);
    m_foco = controle<ShapeFoco>("ShapeFoco");
    for (int i : {Sair, Entrar})
        connect(&OptEntrada(i), &OptionButton::Click, this, [this, i] { OptEntrada_Click(i); });
    connect(controle<QPushButton>("cmdOk"), &QPushButton::clicked, this, &Senha::cmdOK_Click);
    // An option that takes the focus is chosen; the frame follows the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
        if (!agora || !isAncestorOf(agora))
            return;
        if (auto* opcao = qobject_cast<OptionButton*>(agora); opcao && !opcao->Value())
            opcao->setValue(true);
        RealcaFoco();
    });
}

Senha::~Senha() = default;

OptionButton& Senha::OptEntrada(int Index) const
{
    return *controle<OptionButton>(QStringLiteral("OptEntrada(%1)").arg(Index).toLatin1().constData());
}

void Senha::setQt_Tentativas(const Variant& valor)
{
    m_tentativas = valor.paraByte();
}

// The main window is loaded hidden the first time; the companies listed
// afresh and the dialog cleared each time.
bool Senha::Form_Load()
{
    m_continuar = false;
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
    QTimer::singleShot(0, this, [this] {
        OptionButton& sair = OptEntrada(Sair);
        if (isVisible() && sair.isEnabled())
            sair.setFocus(Qt::ActiveWindowFocusReason);
    });
}

void Senha::Form_Unload(bool&)
{
    if (!m_continuar)
        TerminaPrograma();
}

void Senha::Form_KeyPress(int& KeyAscii)
{
    KeyAscii = FiltroDeTeclas::doLogin(KeyAscii, focusWidget(), [this](bool frente) { focusNextPrevChild(frente); });
}

void Senha::habilitarCampos(bool habilitados)
{
    for (const char* nome : {"LblEmpresa", "Cd_PessoaUsuaria", "LblUsuario", "Nm_Usuario", "LblSenha", "Ds_Senha"})
        controle<QWidget>(nome)->setEnabled(habilitados);
}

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
            if (m_empresa->ListCount() == 1)
                m_usuario->setFocus();
            else
                m_empresa->setFocus();
        });
    });
}

void Senha::cmdOK_Click()
{
    protegido("cmdOK_Click", [&] {
        LoginDoUsuario::pressionarOk(OptEntrada(Sair).Value(), OptEntrada(Entrar).Value(), [this] { TerminaPrograma(); },
                                     [this] { ModoVarnelo(); }, *m_senha);
    });
}

void Senha::ModoVarnelo()
{
    BOSistema& sistema = ModuleVarnelo::ObBOSistema();
    try {
        entrar();
    } catch (...) {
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
        if (!LoginDoUsuario::senhaInvalida(m_tentativas)) {
            e.acrescentarFonte(QStringLiteral(" -> , Senha.ModoVarnelo, "));
            throw e;
        }
        sistema.FecharConexao(Rotulo);
        TerminaPrograma();
    }
}

void Senha::entrar()
{
    consultarUsuario();
    ModuleVarnelo::ConsultarEmpresaUsuaria();
    ModuleVarnelo::ConsultarAtividadeEconomica();
    m_ligacoes.atualizarStatusBar();
    hide();
    IniciaPrograma();
    m_ligacoes.configurarOpcoesDaAtividadeEconomica();
}

void Senha::consultarUsuario()
{
    BOSistema& sistema = ModuleVarnelo::ObBOSistema();
    BOUsuario& usuario = ModuleVarnelo::novoUsuario();
    ++m_tentativas;
    const int32_t empresa = m_empresa->ListIndex() >= 0 ? m_empresa->ItemData(m_empresa->ListIndex()) : 0;
    sistema.ObVO().Cd_PessoaUsuaria = empresa;
    ModuleVarnelo::ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(empresa);
    VOUsuario& vo = usuario.ObVO();
    vo.Cd_PessoaUsuaria = empresa;
    bool numerico = false;
    const int32_t codigo = m_usuario->Text().trimmed().toInt(&numerico);
    if (numerico)
        vo.setCd_Funcionario(codigo);
    else
        vo.Nm_Usuario = m_usuario->Text();
    LoginDoUsuario::definirSenha(vo, m_senha->Text());
    LoginDoUsuario::consultar(sistema, usuario, Rotulo);
}

void Senha::IniciaPrograma()
{
    protegido("IniciaPrograma", [&] {
        m_continuar = true;
        hide();
        if (m_ligacoes.splash)
            m_ligacoes.splash->hide();
        m_ligacoes.principal->show();
        m_senha->setText(QString());
        Unload();
        if (m_ligacoes.splash)
            m_ligacoes.splash->close();
    });
}

void Senha::TerminaPrograma()
{
    protegido("TerminaPrograma", [&] {
        m_continuar = false;
        m_ligacoes.principal->hide();
        if (m_ligacoes.splash)
            m_ligacoes.splash->close();
        m_ligacoes.encerrar();
    });
}

void Senha::RealcaFoco()
{
    semPropagarFalha([&] { m_foco->realcar(focusWidget(), ModuleVarnelo::CorRealceFoco()); });
}

template <class F>
void Senha::protegido(const char* rotina, F&& corpo)
{
    ModuleVarnelo::gravador().protegerNaJanela(QLatin1String(Nome), QLatin1String(rotina), std::forward<F>(corpo));
}

void Senha::registrar(const char* rotina)
{
    ModuleVarnelo::gravador().relatarNaJanela(QLatin1String(Nome), QLatin1String(rotina));
}
