#include "EditingScreen.h"

#include "BOUsuario.h"
#include "CheckBox.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "FacadeForm.h"
#include "HandlerFailure.h"
#include "MainWindowEditing.h"
#include "ScreenControls.h"
#include "VOUsuario.h"
#include "cihGerenciamentoFormulario.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

DireitosDeEdicao DireitosDeEdicao::doUsuario(const char* consulta, const char* inclusao, const char* alteracao,
                                             const char* exclusao)
{
    const VOUsuario& usuario = EditingContext::ObBOUsuario().ObVO();
    const auto direito = [&](const char* nome) {
        return nome && *nome && usuario.obter(QString::fromLatin1(nome)).paraLong() == Fl_OpcaoPermitida;
    };
    DireitosDeEdicao d;
    d.Ic_PermitirConsulta = direito(consulta);
    d.Ic_PermitirInclusao = direito(inclusao);
    d.Ic_PermitirAlteracao = direito(alteracao);
    d.Ic_PermitirExclusao = direito(exclusao);
    return d;
}

EditingScreen::EditingScreen(QWidget* pai, Opcoes opcoes)
    : Formulario(pai), m_opcoes(opcoes)
{
}

EditingScreen::~EditingScreen() = default;

void EditingScreen::setObcihGerenciamentoFormulario(std::unique_ptr<cihGerenciamentoFormulario> estado)
{
    m_estado = std::move(estado);
    if (m_estado)
        connect(m_estado.get(), &cihGerenciamentoFormulario::MudouAndamento, this,
                &EditingScreen::mObcihGerenciamentoFormulario_MudouAndamento);
}

namespace {

[[noreturn]] void semMembro(const QWidget& tela, const QString& membro)
{
    ErroEdicao::lancar(ErroEdicao::MembroInexistente, tela.objectName() + QLatin1Char('.') + membro);
}

}  // namespace

int32_t EditingScreen::No_AndamentoParaConcluirEReiniciar() const
{
    if (!temCopiaDoAndamento())
        semMembro(*this, QStringLiteral("No_AndamentoParaConcluirEReiniciar"));
    return m_copiaDoAndamento;
}

void EditingScreen::setNo_AndamentoParaConcluirEReiniciar(int32_t valor)
{
    if (!temCopiaDoAndamento())
        semMembro(*this, QStringLiteral("No_AndamentoParaConcluirEReiniciar"));
    m_copiaDoAndamento = valor;
}

void EditingScreen::Concluir()
{
    if (!m_estado)
        ErroEdicao::lancar(ErroEdicao::ObjetoNaoDefinido, objectName() + QStringLiteral(".ObcihGerenciamentoFormulario"));
    if (m_bo)
        FacadeForm::ConcluirForm(*this, *m_bo, *m_estado, true, false);
    else if (m_sistema)
        FacadeForm::ConcluirForm(*this, *m_sistema, *m_estado, true, false);
    else
        semMembro(*this, QStringLiteral("Concluir"));
}

void EditingScreen::Imprimir() { semMembro(*this, QStringLiteral("Imprimir")); }
void EditingScreen::Importar() { semMembro(*this, QStringLiteral("Importar")); }
void EditingScreen::Exportar() { semMembro(*this, QStringLiteral("Exportar")); }
QString EditingScreen::Avisos() { semMembro(*this, QStringLiteral("Avisos")); }

void EditingScreen::ChamarMembro(const QString& nome)
{
    for (const Membro& m : m_membros) {
        if (m.nome == nome) {
            m.chamar();
            return;
        }
    }
    semMembro(*this, nome);
}

bool EditingScreen::temMembro(const QString& nome) const
{
    return std::any_of(m_membros.begin(), m_membros.end(), [&](const Membro& m) { return m.nome == nome; });
}

void EditingScreen::publicarMembro(const QString& nome, std::function<void()> membro)
{
    m_membros.push_back({nome, std::move(membro)});
}

void EditingScreen::definirTitulo(const QString& titulo)
{
    m_titulo = titulo;
    setWindowTitle(titulo);
}

void EditingScreen::definirObjetoDeNegocio(BOBase& bo)
{
    m_bo = &bo;
    m_sistema = nullptr;
}

void EditingScreen::definirObjetoDeNegocio(BOSistema& sistema)
{
    m_sistema = &sistema;
    m_bo = nullptr;
}

void EditingScreen::mObcihGerenciamentoFormulario_MudouAndamento()
{
    FacadeForm::GerenciarMudancaDeAndamento(*this);
}

void EditingScreen::iniciarEdicao(const DireitosDeEdicao& d)
{
    auto estado = std::make_unique<cihGerenciamentoFormulario>();
    estado->Ic_PermitirConsulta = d.Ic_PermitirConsulta;
    estado->Ic_PermitirInclusao = d.Ic_PermitirInclusao;
    estado->Ic_PermitirAlteracao = d.Ic_PermitirAlteracao;
    estado->Ic_PermitirExclusao = d.Ic_PermitirExclusao;
    estado->Ic_PermitirImpressao = d.Ic_PermitirImpressao;
    estado->Ic_PermitirImportacao = d.Ic_PermitirImportacao;
    estado->Ic_PermitirExportacao = d.Ic_PermitirExportacao;
    setObcihGerenciamentoFormulario(std::move(estado));
    m_emEdicao = true;
    setKeyPreview(true);
    hookControls();
    FacadeForm::GerenciarToolbarPrincipal(*this);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, EditingContext::CorFundo());
    setPalette(paleta);
    if (EditingContext::temSistema())
        FacadeForm::ConfigurarFiguraDeFundo(*this, EditingContext::ObBOSistema());
    FacadeForm::LimparFormulario(*this);
}

// The focus frame follows the focus over the data controls, and each pin
// box's click pins or frees the field of the active pin box (a click made
// by code elsewhere pins nothing, as the active control is no pin box).
void EditingScreen::hookControls()
{
    for (QWidget* w : ScreenControls::controles(*this)) {
        if (auto* fixa = qobject_cast<CheckBox*>(w); fixa && w->objectName().startsWith(QLatin1String("Fixa")))
            connect(fixa, &CheckBox::Click, this, [this] { FacadeForm::TravarDestravarCampo(*this); });
    }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* depois) {
        if ((antes && isAncestorOf(antes)) || (depois && isAncestorOf(depois)))
            FacadeForm::RealcaFoco(*this);
    });
}

void EditingScreen::Form_KeyPress(int& KeyAscii)
{
    if (m_emEdicao)
        KeyAscii = FacadeForm::GerenciaAsTeclasPressionadas(*this, static_cast<int16_t>(KeyAscii), true);
}

void EditingScreen::ativar()
{
    if (m_emEdicao) {
        MainWindowEditing* edicao = EditingContext::edicao();
        FacadeForm::DefinirTabStopNosFixa(*this, edicao && edicao->PassarPorTravarDestravar());
        FacadeForm::GerenciarToolbarPrincipal(*this);
        if (EditingContext::temSistema())
            FacadeForm::ConfigurarFiguraDeFundo(*this, EditingContext::ObBOSistema());
    }
    Form_Activate();
}

// As a sub-window the screen is activated by the MDI area, whose window
// stays the active one.
void EditingScreen::watchSubWindow()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub || m_subJanelaVigiada)
        return;
    m_subJanelaVigiada = true;
    sub->installEventFilter(this);
    connect(sub, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates antes, Qt::WindowStates agora) {
        if ((agora & Qt::WindowActive) && !(antes & Qt::WindowActive))
            ativar();
    });
    if (sub->isActiveWindow() && sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub)
        ativar();
}

bool EditingScreen::eventFilter(QObject* alvo, QEvent* evento)
{
    if (evento->type() == QEvent::Close && alvo == parentWidget())
        m_subJanelaFechando = true;
    return Formulario::eventFilter(alvo, evento);
}

void EditingScreen::showEvent(QShowEvent* e)
{
    Formulario::showEvent(e);
    watchSubWindow();
}

void EditingScreen::changeEvent(QEvent* e)
{
    Formulario::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && !qobject_cast<QMdiSubWindow*>(parentWidget()) && isActiveWindow())
        ativar();
}

void EditingScreen::closeEvent(QCloseEvent* e)
{
    Formulario::closeEvent(e);
    if (!e->isAccepted())
        return;
    // A screen that unloads itself takes its sub-window with it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !m_subJanelaFechando) {
        m_subJanelaFechando = true;
        sub->close();
    }
    if (m_emEdicao) {
        if (MainWindowEditing* edicao = EditingContext::edicao())
            edicao->ReiniciarToolbarPrincipal();
    }
}

void EditingScreen::relatarFalha(const char* rotina)
{
    HandlerFailure::relatar(Erro::atual(), objectName().toLatin1().constData(), rotina);
}
