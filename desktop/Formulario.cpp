#include "Formulario.h"

#include "AccessKey.h"
#include "CancelButton.h"
#include "AplicacaoDoPrograma.h"
#include "CheckBox.h"
#include "ComboBox.h"
#include "Cp1252.h"
#include "DTPicker.h"
#include "ExecutorModal.h"
#include "FlexGrid.h"
#include "LarguraDoTitulo.h"
#include "ListBox.h"
#include "RichTextBox.h"
#include "MaskEdBox.h"
#include "OptionButton.h"
#include "ShapeFoco.h"
#include "TeclaVB.h"
#include "TextBox.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QWindow>
#include <algorithm>
#include <utility>

// The forms' geometry is pinned in twips for the 8-point face they were
// drawn with; a larger face clips captions and lists.
Formulario::Formulario(QWidget* pai)
    : QDialog(pai)
{
    QFont fonte = font();
    fonte.setPointSize(8);
    setFont(fonte);
}

void Formulario::relatarFalha(const char* rotina)
{
    AplicacaoDoPrograma::relatarFalha(objectName(), QLatin1String(rotina));
}

bool Formulario::Load()
{
    if (m_carregado)
        return true;
    m_carregado = Form_Load();
    if (!m_carregado)
        hide();
    return m_carregado;
}

bool Formulario::Unload()
{
    bool cancelar = false;
    Form_Unload(cancelar);
    if (cancelar)
        return false;
    m_carregado = false;
    m_descarregando = true;
    close();
    m_descarregando = false;
    return true;
}

bool Formulario::Mostrar()
{
    if (!Load())
        return false;
    show();
    return true;
}

bool Formulario::MostrarModal()
{
    if (!Load())
        return false;
    ExecutorModal::executar(*this);
    return true;
}

void Formulario::closeEvent(QCloseEvent* e)
{
    if (m_descarregando || Unload())
        e->accept();
    else
        e->ignore();
}

// Esc that neither the preview nor the control took presses the cancel
// button; without one it does nothing.
void Formulario::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        CancelButton::press(*this);
        return;
    }
    QDialog::keyPressEvent(e);
}

void Formulario::definirTamanhoTwips(int largura, int altura)
{
    resize(Twips::pixels(largura), Twips::pixels(altura));
}

void Formulario::construirControles(std::initializer_list<DefinicaoControle> tabela)
{
    std::vector<std::pair<int, QWidget*>> focaveis;
    for (const DefinicaoControle& d : tabela) {
        QWidget* w = criar(d);
        m_controles.push_back(w);
        if (auto* c = dynamic_cast<ControleVB*>(w)) {
            c->setTag(d.tag);
            c->setTabIndex(d.tabIndex);
        } else if (d.tabIndex >= 0 || !d.tag.isEmpty()) {
            // Buttons, labels and frames keep their place in the tab order
            // and their tag too: the framework walks every control by them.
            w->setProperty("TabIndex", d.tabIndex);
            w->setProperty("Tag", d.tag);
        }
        if (d.tabIndex >= 0 && w->focusPolicy() != Qt::NoFocus)
            focaveis.emplace_back(d.tabIndex, w);
    }
    ordenarTabulacao(std::move(focaveis));
}

QWidget* Formulario::criar(const DefinicaoControle& d)
{
    QWidget* pai = d.dentro ? controle<QWidget>(d.dentro) : this;
    QWidget* w = nullptr;
    switch (d.tipo) {
    case TipoControle::Label: w = new QLabel(d.caption, pai); break;
    case TipoControle::TextBox: {
        auto* t = new TextBox(pai);
        t->setMaxLength(d.maxLength);
        w = t;
        break;
    }
    case TipoControle::MaskEdBox: w = new MaskEdBox(pai); break;
    case TipoControle::ComboBox: w = new ComboBox(pai); break;
    case TipoControle::FlexGrid: w = new FlexGrid(pai); break;
    case TipoControle::DTPicker: w = new DTPicker(pai); break;
    case TipoControle::CheckBox: w = new CheckBox(pai); static_cast<CheckBox*>(w)->setText(d.caption); break;
    case TipoControle::OptionButton:
        w = new OptionButton(pai);
        static_cast<OptionButton*>(w)->setText(d.caption);
        break;
    case TipoControle::CommandButton: {
        auto* b = new QPushButton(d.caption, pai);
        b->setAutoDefault(false);
        w = b;
        break;
    }
    case TipoControle::Frame: w = new QGroupBox(d.caption, pai); break;
    case TipoControle::ShapeFoco: w = new ShapeFoco(pai); break;
    case TipoControle::ListBox: w = new ListBox(pai); break;
    case TipoControle::RichTextBox: w = new RichTextBox(pai); break;
    }
    w->setObjectName(QLatin1String(d.nome));
    if (!d.twips.isNull())
        w->setGeometry(Twips::retangulo(d.twips.x(), d.twips.y(), d.twips.width(), d.twips.height()));
    return w;
}

void Formulario::ordenarTabulacao(std::vector<std::pair<int, QWidget*>> focaveis)
{
    std::stable_sort(focaveis.begin(), focaveis.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 1; i < focaveis.size(); ++i)
        setTabOrder(focaveis[i - 1].second, focaveis[i].second);
}

// The control's own filter runs its reactions from the declaration on, so
// a reaction needs no show to be heard.
void Formulario::declareReaction(QWidget* controle, QEvent::Type tipo, Reaction corpo)
{
    if (controle != this)
        controle->installEventFilter(this);
    m_reacoes.push_back({controle, tipo, std::move(corpo)});
}

// In their declaration order, until one takes the event; a key the preview
// resends was seen already. A reaction may declare others: the one running
// is a copy.
bool Formulario::react(QObject* alvo, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    if (m_reacoes.empty() || evento == m_reenviada
        || (tipo != QEvent::FocusIn && tipo != QEvent::FocusOut && tipo != QEvent::KeyPress))
        return false;
    auto* w = qobject_cast<QWidget*>(alvo);
    if (!w || (w != this && !isAncestorOf(w)))
        return false;
    for (size_t i = 0; i < m_reacoes.size(); ++i) {
        const DeclaredReaction& r = m_reacoes[i];
        if (r.tipo != tipo || (r.controle != w && r.controle != this))
            continue;
        const Reaction corpo = r.corpo;
        if (corpo(*w, *evento))
            return true;
    }
    return false;
}

// Controls added after the table get the preview as well. A window as
// narrow as its controls would have its title cut.
void Formulario::showEvent(QShowEvent* e)
{
    if (isWindow() && width() < larguraDoTitulo(windowTitle()))
        resize(larguraDoTitulo(windowTitle()), height());
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    QDialog::showEvent(e);
}

namespace {

bool ehEnter(const QKeyEvent& e)
{
    return (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) && !(e.modifiers() & ~Qt::KeypadModifier);
}

// Tab and Shift+Tab as Qt moves the focus with them: like Enter on a
// button, they never reach the preview.
bool movesFocus(const QKeyEvent& e)
{
    return (e.key() == Qt::Key_Tab || e.key() == Qt::Key_Backtab)
        && !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// Alt with a printable key that no access key, menu or shortcut took: it is
// no character (Ctrl+Alt stays a character, as AltGr comes on some keyboards).
bool altWithoutOwner(const QKeyEvent& e)
{
    const Qt::KeyboardModifiers m = e.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
    return m == Qt::AltModifier && !e.text().isEmpty() && e.text().at(0).isPrint();
}

bool isPointerEvent(QEvent::Type tipo)
{
    return tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonRelease
        || tipo == QEvent::MouseButtonDblClick || tipo == QEvent::Wheel;
}

}  // namespace

// Keys of the form's own window only, also when it is a child window of the
// main window's frame: a drop-down list or calendar is a window of its own
// and keeps its keys. The controls' reactions come first, busy or not.
bool Formulario::eventFilter(QObject* alvo, QEvent* evento)
{
    if (react(alvo, evento))
        return true;
    if (m_busy > 0 && postponeDeletion(alvo, *evento))
        return true;
    if (auto* janela = qobject_cast<QWindow*>(alvo); janela && m_busy > 0)
        return pointerOnForm(*janela, *evento);
    const auto* w = qobject_cast<QWidget*>(alvo);
    if (!w || (w != this && !isAncestorOf(w)))
        return QDialog::eventFilter(alvo, evento);
    if (m_busy > 0 && holdWhileBusy(evento))
        return true;
    if (answerAccessKey(*evento))
        return true;
    if (evento->type() != QEvent::KeyPress || evento == m_reenviada)
        return QDialog::eventFilter(alvo, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (auto* botao = qobject_cast<QPushButton*>(alvo)) {
        const bool naPrevia = m_keyPreview && m_enterDosBotoesNaPrevia;
        if (ehEnter(*tecla) && !naPrevia) {
            botao->click();
            return true;
        }
        // Where Enter moves on, Space is how the keyboard presses a button:
        // no character typed, so the preview's typing rules leave it alone.
        if (naPrevia && tecla->key() == Qt::Key_Space && tecla->modifiers() == Qt::NoModifier)
            return QDialog::eventFilter(alvo, evento);
    }
    if (m_keyPreview && !movesFocus(*tecla))
        return anteciparTecla(alvo, tecla);
    if (altWithoutOwner(*tecla)) {
        tecla->accept();
        return true;
    }
    return QDialog::eventFilter(alvo, evento);
}

// The form's own access keys come before the main window's menus, which
// share the shortcuts of a form shown inside the main window's frame: the
// override keeps the key from the shortcuts, and the key press answers it.
bool Formulario::answerAccessKey(QEvent& evento)
{
    const bool sobrepor = evento.type() == QEvent::ShortcutOverride;
    if (!sobrepor && evento.type() != QEvent::KeyPress)
        return false;
    QWidget* alvo = AccessKey::target(*this, static_cast<const QKeyEvent&>(evento));
    if (!alvo)
        return false;
    evento.accept();
    if (!sobrepor)
        AccessKey::activate(*alvo);
    return true;
}

// The form sees the key first; what it leaves is delivered here, whole,
// to the control (and on to its containers when the control ignores it),
// so the containers' filters do not see the same key again.
bool Formulario::anteciparTecla(QObject* alvo, QKeyEvent* e)
{
    int keyCode = TeclaVB::keyCode(*e);
    if (keyCode != 0) {
        Form_KeyDown(keyCode, TeclaVB::shift(*e));
        if (keyCode == 0)
            return true;
    }
    if (altWithoutOwner(*e)) {
        e->accept();
        return true;
    }
    int keyAscii = TeclaVB::keyAscii(*e);
    const int original = keyAscii;
    if (keyAscii != 0) {
        Form_KeyPress(keyAscii);
        if (keyAscii == 0)
            return true;
    }
    if (keyAscii == original) {
        resend(alvo, e);
    } else {
        const QString texto = Cp1252::decodificar(QByteArray(1, char(keyAscii)));
        QKeyEvent trocada(QEvent::KeyPress, TeclaVB::teclaQt(keyAscii), Qt::NoModifier, texto);
        resend(alvo, &trocada);
    }
    e->accept();
    return true;
}

// Only the key resent skips the preview: another key handled inside it (a
// held key delivered when work in the control's handler ends) is the
// form's to see first.
void Formulario::resend(QObject* alvo, QKeyEvent* tecla)
{
    const QScopedValueRollback<const QEvent*> reenviada(m_reenviada, tecla);
    QCoreApplication::sendEvent(alvo, tecla);
}

// ---- Busy work ----

// The guard watches the whole application while the form is busy: controls
// made after the form was shown have no filter of their own.
Formulario::BusyGuard::BusyGuard(Formulario& formulario)
    : m_formulario(formulario)
{
    if (m_formulario.m_busy++ == 0)
        QCoreApplication::instance()->installEventFilter(&m_formulario);
}

Formulario::BusyGuard::~BusyGuard()
{
    if (--m_formulario.m_busy > 0)
        return;
    QCoreApplication::instance()->removeEventFilter(&m_formulario);
    const std::vector<QPointer<QObject>> apagar = std::exchange(m_formulario.m_postponedDeletions, {});
    m_formulario.deliverHeldKeys();
    for (const QPointer<QObject>& alvo : apagar)
        m_formulario.deleteWhenIdle(alvo);
}

// Clicks and wheel turns are dropped and keys held. A key that would be a
// shortcut is taken as typed, so no button's shortcut fires under the work.
bool Formulario::holdWhileBusy(QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::ShortcutOverride: evento->accept(); return true;
    case QEvent::KeyPress:
        m_heldKeys.emplace_back(static_cast<QKeyEvent*>(evento)->clone());
        return true;
    default: return evento->type() == QEvent::KeyRelease || isPointerEvent(evento->type());
    }
}

// The busy work runs in the form's members: the form is not to be destroyed
// under it, by its own deletion nor by a container's (a sub-window that
// closes), when events run inside the work.
bool Formulario::postponeDeletion(QObject* alvo, const QEvent& evento)
{
    if (evento.type() != QEvent::DeferredDelete)
        return false;
    const auto* w = qobject_cast<QWidget*>(alvo);
    if (!w || (w != this && !w->isAncestorOf(this)))
        return false;
    m_postponedDeletions.emplace_back(alvo);
    return true;
}

// The deletion taken back cannot be asked again of its target (Qt posts one
// per object): a stand-in's own deferred deletion carries it, under the
// event loop's rule, and it waits again if the form is busy by then.
void Formulario::deleteWhenIdle(const QPointer<QObject>& alvo)
{
    auto* vez = new QObject;
    connect(vez, &QObject::destroyed, [formulario = QPointer<Formulario>(this), alvo] {
        if (!alvo)
            return;
        if (formulario && formulario->Ocupado())
            formulario->m_postponedDeletions.push_back(alvo);
        else
            delete alvo.data();
    });
    vez->deleteLater();
}

// A click reaches the window before its widgets, and the widget under the
// pointer takes the focus on the way: it is stopped at the window when it
// falls on the form.
bool Formulario::pointerOnForm(const QWindow& janela, const QEvent& evento) const
{
    if (!isPointerEvent(evento.type()) || window()->windowHandle() != &janela)
        return false;
    const QPoint ponto = static_cast<const QSinglePointEvent&>(evento).position().toPoint();
    const QWidget* sob = window()->childAt(ponto);
    return window() == this || sob == this || (sob && isAncestorOf(sob));
}

// A held key may start busy work of its own: the keys after it wait for
// that work to end, in their order.
void Formulario::deliverHeldKeys()
{
    if (m_deliveringHeldKeys)
        return;
    m_deliveringHeldKeys = true;
    while (m_busy == 0 && !m_heldKeys.empty()) {
        const std::unique_ptr<QKeyEvent> tecla = std::move(m_heldKeys.front());
        m_heldKeys.pop_front();
        QCoreApplication::sendEvent(focusWidget() ? focusWidget() : this, tecla.get());
    }
    m_deliveringHeldKeys = false;
}
