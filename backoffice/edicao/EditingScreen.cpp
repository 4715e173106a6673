/*
 * Drives a data-entry screen from start-up to closing. iniciarEdicao builds the state object from
 * the rights, wires keys, focus and pin boxes, and enters the cycle; later state changes reach
 * FacadeForm through a signal. Concluir runs a hook and then gives the screen, its state and its
 * business object to FacadeForm, and one wrapper rewrites whatever error comes out. A hook stops a
 * conclusion through m_suspensa, while m_noCiclo decides whether activating or closing the screen
 * touches the main toolbar. The state and a business object must be set before concluding.
 */
#include "EditingScreen.h"

#include "BOSistema.h"
#include "BOUsuario.h"
#include "CheckBox.h"
#include "DTPicker.h"
#include "EditingContext.h"
#include "EditingErrors.h"
#include "Erros.h"
#include "FacadeForm.h"
#include "HandlerFailure.h"
#include "MainWindowEditing.h"
#include "ScreenBinding.h"
#include "ScreenControls.h"
#include "StoredRowCheck.h"
#include "TextoNumerico.h"
#include "VOSistema.h"
#include "VOUsuario.h"
#include "cihGerenciamentoFormulario.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

// Reads each right from the user's column of the given name. Under SomenteUm only the value
// Fl_OpcaoPermitida grants it; otherwise any non-zero value does.
DireitosDeEdicao DireitosDeEdicao::doUsuario(const char* consulta, const char* inclusao, const char* alteracao,
                                             const char* exclusao, Teste teste)
{
    const VOUsuario& usuario = EditingContext::ObBOUsuario().ObVO();
    const auto direito = [&](const char* nome) {
        // A right with no column name is denied without reading the user's data.
        if (!nome || !*nome)
            return false;
        const int32_t flag = usuario.obter(QString::fromLatin1(nome)).paraLong();
        return teste == SomenteUm ? flag == Fl_OpcaoPermitida : flag != 0;
    };
    // Only the four record rights are filled; printing, import and export keep the struct's
    // defaults.
    DireitosDeEdicao d;
    d.Ic_PermitirConsulta = direito(consulta);
    d.Ic_PermitirInclusao = direito(inclusao);
    d.Ic_PermitirAlteracao = direito(alteracao);
    d.Ic_PermitirExclusao = direito(exclusao);
    return d;
}

bool DireitosDeEdicao::algumDeRegistro() const
{
    return Ic_PermitirConsulta || Ic_PermitirInclusao || Ic_PermitirAlteracao || Ic_PermitirExclusao;
}

EditingScreen::EditingScreen(QWidget* pai, Opcoes opcoes)
    : Formulario(pai), m_opcoes(opcoes), m_conferencia(std::make_unique<StoredRowCheck>())
{
}

// The controls lose their focus while the widgets below destroy them, after
// this screen's members are gone.
EditingScreen::~EditingScreen()
{
    // Qt itself would drop this connection only in ~QObject, after ~QWidget has deleted the
    // children, and its lambda reads members such as m_ultimoComFoco.
    disconnect(m_segueOFoco);
}

void EditingScreen::setObcihGerenciamentoFormulario(std::unique_ptr<cihGerenciamentoFormulario> estado)
{
    // Replacing the state destroys the former one and its connection with it. Null is accepted and
    // makes andamento() answer Ocioso.
    m_estado = std::move(estado);
    if (m_estado)
        connect(m_estado.get(), &cihGerenciamentoFormulario::MudouAndamento, this,
                &EditingScreen::mObcihGerenciamentoFormulario_MudouAndamento);
}

int32_t EditingScreen::andamento() const
{
    return m_estado ? m_estado->No_Andamento() : cihGerenciamentoFormulario::Ocioso;
}

namespace {

constexpr int32_t AcessoNegado = ErroNumero::hr(0x8004026E);

[[noreturn]] void semMembro(const QWidget& tela, const QString& membro)
{
    ErroEdicao::lancar(ErroEdicao::MembroInexistente, tela.objectName() + QLatin1Char('.') + membro);
}

// A screen with nothing to conclude: its caller's 438, not a failure of the screen's member.
struct SemConclusao {};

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

int32_t EditingScreen::andamentoAoReiniciar() const
{
    // Where the screen keeps a copy, it wins over the live state, which may have moved on since
    // the copy was set.
    return temCopiaDoAndamento() ? m_copiaDoAndamento : andamento();
}

void EditingScreen::Concluir()
{
    // Cleared first, so a suspension left by an earlier conclusion cannot stop this one.
    m_suspensa = false;
    comoNoConcluir([this] {
        antesDeConcluir();
        // A suspended conclusion returns normally, without an error; callers cannot tell it from a
        // finished one by the return.
        if (!m_suspensa)
            concluirOperacao();
    });
}

// Returns false when the hook suspended the conclusion. A failure is not reported as false: it
// leaves as an error, in the same form as from Concluir.
bool EditingScreen::checarAntesDaTransacao()
{
    m_suspensa = false;
    comoNoConcluir([this] { antesDaTransacao(); });
    return !m_suspensa;
}

void EditingScreen::perguntarDepoisDaTransacao()
{
    comoNoConcluir([this] { depoisDaSuspensao(); });
}

// Runs one step of a conclusion and gives its errors the source that Concluir's callers expect, so
// the separate steps around a transaction report like Concluir itself.
void EditingScreen::comoNoConcluir(const std::function<void()>& passo)
{
    try {
        // The SemConclusao handler has to come before the catch-all, which would otherwise take it
        // for an ordinary failure and add the screen's name to its source. The error thrown inside
        // the first handler does not enter the second.
        passo();
    } catch (const SemConclusao&) {
        semMembro(*this, QStringLiteral("Concluir"));
    } catch (...) {
        const QByteArray nome = objectName().toLatin1();
        ErroEdicao::relancarDoConcluir(Erro::atual(), nome.constData(),
                                       m_fonteNaFaixa ? ErroEdicao::NaFaixa::FonteInalterada
                                                      : ErroEdicao::NaFaixa::DescricaoComoFonte);
    }
}

void EditingScreen::concluirOperacao()
{
    // Checked before the business object, so a screen lacking both fails with 91 and not with 438.
    if (!m_estado)
        ErroEdicao::lancar(ErroEdicao::ObjetoNaoDefinido, objectName() + QStringLiteral(".ObcihGerenciamentoFormulario"));
    // At most one of the two pointers is set, as each definirObjetoDeNegocio clears the other.
    if (m_bo)
        FacadeForm::ConcluirForm(*this, *m_bo, *m_estado, true, false);
    else if (m_sistema)
        FacadeForm::ConcluirForm(*this, *m_sistema, *m_estado, true, false);
    else
        throw SemConclusao{};
}

void EditingScreen::Imprimir() { semMembro(*this, QStringLiteral("Imprimir")); }
void EditingScreen::Importar() { semMembro(*this, QStringLiteral("Importar")); }
void EditingScreen::Exportar() { semMembro(*this, QStringLiteral("Exportar")); }
QString EditingScreen::Avisos() { semMembro(*this, QStringLiteral("Avisos")); }

// Runs the first member published under the name; a second one published under the same name is
// never reached.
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

// Built on first use and kept. The functions that change the display-only list or the number
// formats discard it, so the next call builds one with the new settings; a reference obtained
// earlier is then dangling.
const ScreenBinding& EditingScreen::vinculo() const
{
    if (!m_vinculo)
        m_vinculo = std::make_unique<ScreenBinding>(*this, m_somenteExibicao, m_formatos);
    return *m_vinculo;
}

void EditingScreen::definirSomenteExibicao(const QStringList& controles)
{
    m_somenteExibicao = controles;
    m_vinculo.reset();
}

void EditingScreen::definirFormatoNumerico(const QStringList& controles, const QString& formato)
{
    for (const QString& nome : controles) {
        m_formatos.insert(nome, formato);
        // The format is captured by value because the handler outlives this call.
        ligar(findChild<QLineEdit*>(nome), LostFocus, nome.toLatin1() + "_LostFocus", [formato](QWidget& caixa) {
            auto& texto = static_cast<QLineEdit&>(caixa);
            const QString mostrado = TextoNumerico::noFormato(texto.displayText(), formato);
            // Written only on a difference, since setText also resets the cursor, the selection
            // and the undo history.
            if (mostrado != texto.displayText())
                texto.setText(mostrado);
        });
    }
    m_vinculo.reset();
}

void EditingScreen::semConferenciaDaConsulta(const QString& motivo)
{
    // With the checker gone, guardarDaConsulta and conferirAntesDeGravar do nothing from here on.
    m_semConferencia = motivo;
    m_conferencia.reset();
}

// This overload and its checking counterpart take their columns from the same binding, so the
// values kept at the query and those read before writing cover the same properties, provided the
// binding is not redefined in between.
void EditingScreen::guardarDaConsulta(BOBase& bo)
{
    guardarDaConsulta(bo, vinculo().propriedadesEscritas());
}

void EditingScreen::conferirAntesDeGravar(BOBase& bo) const
{
    conferirAntesDeGravar(bo, vinculo().propriedadesEscritas());
}

void EditingScreen::guardarDaConsulta(BOBase& bo, const QStringList& colunas)
{
    if (m_conferencia)
        m_conferencia->guardar(&bo, bo.ColunasGravadas(colunas), *bo.ObBOSistema());
}

void EditingScreen::conferirAntesDeGravar(BOBase& bo, const QStringList& colunas) const
{
    if (!m_conferencia)
        return;
    const std::vector<Variant> agora = bo.ColunasGravadas(colunas);
    // No values read back is treated as the row being absent, and goes to a check of its own
    // rather than a comparison.
    if (agora.empty())
        m_conferencia->conferirAusente(&bo);
    else
        m_conferencia->conferir(&bo, agora);
}

void EditingScreen::definirTitulo(const QString& titulo)
{
    m_titulo = titulo;
    setWindowTitle(titulo);
}

void EditingScreen::definirObjetoDeNegocio(BOBase& bo)
{
    // Only the address is kept, so the object must outlive its use by the screen.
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

// The rights come first because the later steps work with the state object they create; on a
// refusal nothing is wired and the caller gets false. Each later step has its own semPropagarFalha
// call instead of sharing one.
bool EditingScreen::iniciarEdicao(const DireitosDeEdicao& direitos)
{
    if (!definirDireitos(direitos))
        return false;
    instalarFiltroDeTeclas();
    semPropagarFalha([&] { ligarControles(); });
    semPropagarFalha([&] { iniciarCiclo(); });
    semPropagarFalha([&] { FacadeForm::LimparFormulario(*this); });
    return true;
}

bool EditingScreen::definirDireitos(const DireitosDeEdicao& d)
{
    auto estado = std::make_unique<cihGerenciamentoFormulario>();
    estado->Ic_PermitirConsulta = d.Ic_PermitirConsulta;
    estado->Ic_PermitirInclusao = d.Ic_PermitirInclusao;
    estado->Ic_PermitirAlteracao = d.Ic_PermitirAlteracao;
    estado->Ic_PermitirExclusao = d.Ic_PermitirExclusao;
    estado->Ic_PermitirImpressao = d.Ic_PermitirImpressao;
    estado->Ic_PermitirImportacao = d.Ic_PermitirImportacao;
    estado->Ic_PermitirExportacao = d.Ic_PermitirExportacao;
    // Set before the rights are judged, so even a refused screen has a state object.
    setObcihGerenciamentoFormulario(std::move(estado));
    // Printing, import and export do not count: a screen with only Ic_PermitirImpressao is
    // refused.
    if (d.algumDeRegistro())
        return true;
    const QByteArray nome = objectName().toLatin1();
    const Erro recusa(AcessoNegado, Erros::RetornaDescricaoErro(AcessoNegado), objectName() + QStringLiteral(".Form_Load, "));
    semPropagarFalha([&] { HandlerFailure::relatar(recusa, nome.constData(), "Form_Load"); });
    return false;
}

void EditingScreen::instalarFiltroDeTeclas()
{
    // Form_KeyPress consults this flag; until it is set, keys go straight to teclaDaTela.
    m_filtroDeTeclas = true;
    setKeyPreview(true);
    setEnterDosBotoesNaPrevia(true);
}

// The focus frame follows the focus over the data controls, and each pin
// box's click pins or frees the field of the active pin box (a click made
// by code elsewhere pins nothing, as the active control is no pin box).
void EditingScreen::ligarControles()
{
    for (QWidget* w : ScreenControls::controles(*this)) {
        if (auto* fixa = qobject_cast<CheckBox*>(w); fixa && w->objectName().startsWith(QLatin1String("Fixa")))
            connect(fixa, &CheckBox::Click, this, [this] { FacadeForm::TravarDestravarCampo(*this); });
    }
    m_segueOFoco = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* depois) {
        // Tab wraps through the sub-window: the control left is the last one
        // of this screen that had the focus.
        if (antes && !isAncestorOf(antes))
            antes = m_ultimoComFoco;
        // Updated after the substitution above, which needs the control that had the focus before
        // this change.
        if (depois && isAncestorOf(depois))
            m_ultimoComFoco = depois;
        // One end is enough: moving from a framed control to an exempt one still has to redraw the
        // frame.
        if (moveAMoldura(antes) || moveAMoldura(depois))
            FacadeForm::RealcaFoco(*this);
    });
}

// The focus may sit on an inner widget, so it is first mapped to its control. A widget of this
// screen that maps to no control counts as moving the frame; only names in m_foraDaMoldura are
// exempt.
bool EditingScreen::moveAMoldura(QWidget* widget) const
{
    if (!widget || !isAncestorOf(widget))
        return false;
    const QWidget* controle = ScreenControls::controleDe(*this, widget);
    return !controle || !m_foraDaMoldura.contains(controle->objectName());
}

void EditingScreen::iniciarCiclo()
{
    // Set before the steps that can fail, so ativar() and closeEvent() treat the screen as in the
    // cycle even if one of them throws.
    m_noCiclo = true;
    FacadeForm::GerenciarToolbarPrincipal(*this);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, EditingContext::CorFundo());
    setPalette(paleta);
    if (EditingContext::temSistema())
        FacadeForm::ConfigurarFiguraDeFundo(*this, EditingContext::ObBOSistema());
}

void EditingScreen::Form_KeyPress(int& KeyAscii)
{
    if (m_filtroDeTeclas)
        KeyAscii = FacadeForm::GerenciaAsTeclasPressionadas(*this, static_cast<int16_t>(KeyAscii), teclasEmMaiusculas());
    // Zero means the filter consumed the key, and the screen's own handler must not see it again.
    if (KeyAscii != 0)
        teclaDaTela(KeyAscii);
}

// Enter (13) moves the focus forward and Escape (27) backward; "*" opens the editing options. A
// handled key is set to 0 before acting, and "*" counts as handled even when no main window is
// set.
bool EditingScreen::teclaDeMovimento(int& KeyAscii)
{
    if (KeyAscii == 13 || KeyAscii == 27) {
        const bool adiante = KeyAscii == 13;
        KeyAscii = 0;
        focusNextPrevChild(adiante);
        return true;
    }
    if (KeyAscii != '*')
        return false;
    KeyAscii = 0;
    if (MainWindowEditing* edicao = EditingContext::edicao())
        edicao->mnuMostrarOpcoesDeEdicao_Click();
    return true;
}

void EditingScreen::ativar()
{
    if (m_noCiclo) {
        const QByteArray nome = objectName().toLatin1();
        // Each step is guarded separately under the name Form_Activate, so the toolbar does not
        // depend on the tab stops having succeeded.
        const auto passo = [&](auto&& corpo) { HandlerFailure::guardar(nome.constData(), "Form_Activate", corpo); };
        passo([&] {
            MainWindowEditing* edicao = EditingContext::edicao();
            FacadeForm::DefinirTabStopNosFixa(*this, edicao && edicao->PassarPorTravarDestravar());
        });
        passo([&] { FacadeForm::GerenciarToolbarPrincipal(*this); });
        passo([&] {
            if (EditingContext::temSistema())
                FacadeForm::ConfigurarFiguraDeFundo(*this, EditingContext::ObBOSistema());
        });
    }
    // Runs for screens outside the cycle too, and after the toolbar is in place for those inside
    // it.
    Form_Activate();
}

// As a sub-window the screen is activated by the MDI area, whose window
// stays the active one.
void EditingScreen::watchSubWindow()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    // The screen can be shown more than once; the flag prevents a second connection, which would
    // activate it twice per change.
    if (!sub || m_subJanelaVigiada)
        return;
    m_subJanelaVigiada = true;
    sub->installEventFilter(this);
    connect(sub, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates antes, Qt::WindowStates agora) {
        // Only the change from inactive to active counts: maximising an active sub-window has the
        // flag on both sides and is ignored.
        if ((agora & Qt::WindowActive) && !(antes & Qt::WindowActive))
            ativar();
    });
    // A sub-window already active when first watched sends no further change, so it is activated
    // here.
    if (sub->isActiveWindow() && sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub)
        ativar();
}

void EditingScreen::ligarTeclasDasDatas()
{
    // Covers the date controls that exist at this moment; one created later is not wired.
    for (DTPicker* data : findChildren<DTPicker*>())
        ligar(data, KeyPress, data->objectName().toLatin1() + "_KeyPress",
              [this, data](QKeyEvent& tecla) { return teclaNaData(*data, tecla); });
}

void EditingScreen::ligarBuscaPelaInterrogacao(QWidget* caixa, std::function<void(QWidget& caixa)> busca)
{
    ligar(caixa, KeyPress, caixa->objectName().toLatin1() + "_KeyPress",
          [busca = std::move(busca)](QWidget& codigo, QKeyEvent& tecla) {
              // Compares the typed text and not the key code, so "?" is recognised on any keyboard
              // layout. Other keys return false.
              if (tecla.text() != QLatin1String("?"))
                  return false;
              busca(codigo);
              return true;
          });
}

bool EditingScreen::teclaNaData(DTPicker& data, const QKeyEvent& tecla)
{
    if (tecla.key() == Qt::Key_Slash) {
        data.proximaParte();
        return true;
    }
    if (tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter || tecla.key() == Qt::Key_Escape) {
        // Both Enter keys become 13 and Escape 27, so a date follows the same path as the other
        // controls' keys. The key counts as handled whatever Form_KeyPress leaves in the variable.
        int KeyAscii = tecla.key() == Qt::Key_Escape ? 27 : 13;
        Form_KeyPress(KeyAscii);
        return true;
    }
    return false;
}

bool EditingScreen::eventFilter(QObject* alvo, QEvent* evento)
{
    // Notes that the sub-window is closing by itself, so closeEvent does not close it again. The
    // event still goes on to the base class.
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
    // Sub-windows are excluded because watchSubWindow already activates them.
    if (e->type() == QEvent::ActivationChange && !qobject_cast<QMdiSubWindow*>(parentWidget()) && isActiveWindow())
        ativar();
}

void EditingScreen::closeEvent(QCloseEvent* e)
{
    // The base class decides first; if the close is refused, the toolbar and the sub-window stay
    // as they are.
    Formulario::closeEvent(e);
    if (!e->isAccepted())
        return;
    // The layout without a screen first: the screen the user goes back to,
    // activated as the sub-window closes, lays out its own over it.
    if (m_noCiclo) {
        if (MainWindowEditing* edicao = EditingContext::edicao())
            edicao->ReiniciarToolbarPrincipal();
    }
    // A screen that unloads itself takes its sub-window with it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !m_subJanelaFechando) {
        // Set before close(), since the sub-window closes its inner widget in turn and would bring
        // control back here.
        m_subJanelaFechando = true;
        sub->close();
    }
}

// Call it from inside a catch block, as Erro::atual() takes the exception being handled.
void EditingScreen::relatarFalha(const char* rotina)
{
    HandlerFailure::relatar(Erro::atual(), objectName().toLatin1().constData(), rotina);
}
