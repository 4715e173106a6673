/*
 * Resolves an Alt+key press to one widget of a window and then acts on that widget. target walks
 * the window's descendants and asks reachedBy about those that are shown and enabled; the caller
 * passes a non-null result on to activate.
 */
#include "AccessKey.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>

namespace {

bool reachable(const QWidget& w)
{
    return w.isVisible() && w.isEnabled();
}

bool marks(const QString& caption, const QKeyEvent& tecla)
{
    const QKeySequence marcada = QKeySequence::mnemonic(caption);
    // A caption without a mnemonic gives an empty sequence, so emptiness is tested before the
    // first key is read.
    return !marcada.isEmpty() && marcada[0] == QKeyCombination(Qt::AltModifier, Qt::Key(tecla.key()));
}

QWidget* reachedBy(QWidget& w, const QKeyEvent& tecla)
{
    if (auto* botao = qobject_cast<QAbstractButton*>(&w))
        return marks(botao->text(), tecla) ? botao : nullptr;
    // The label itself was checked by target; its buddy needs its own check, as a shown label may
    // name a disabled control.
    if (auto* rotulo = qobject_cast<QLabel*>(&w); rotulo && rotulo->buddy() && reachable(*rotulo->buddy()))
        return marks(rotulo->text(), tecla) ? rotulo->buddy() : nullptr;
    return nullptr;
}

}  // namespace

namespace AccessKey {

QWidget* target(const QWidget& janela, const QKeyEvent& tecla)
{
    // Alt must be the sole modifier: Alt+Shift+G finds nothing.
    if (tecla.modifiers() != Qt::AltModifier || tecla.key() < Qt::Key_0 || tecla.key() > Qt::Key_Z)
        return nullptr;
    QWidget* achado = nullptr;
    for (QWidget* w : janela.findChildren<QWidget*>()) {
        QWidget* alvo = reachable(*w) ? reachedBy(*w, tecla) : nullptr;
        // A second match makes the key ambiguous, even when two labels share one buddy.
        if (alvo && achado)
            return nullptr;
        achado = alvo ? alvo : achado;
    }
    return achado;
}

void activate(QWidget& alvo)
{
    if (auto* botao = qobject_cast<QAbstractButton*>(&alvo))
        botao->animateClick();
    else
        alvo.setFocus(Qt::ShortcutFocusReason);
}

}  // namespace AccessKey
