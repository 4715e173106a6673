/*
 * Gives the framework one way to list, classify and adjust controls of unrelated classes. Controls
 * implementing ControleVB answer for themselves; for other widgets the tab index and tag come from
 * the dynamic properties "TabIndex" and "Tag". Tab stops are kept in Qt's focus policy, so no
 * separate flag can disagree with it.
 */
#include "ScreenControls.h"

#include "CheckBox.h"
#include "ComboBox.h"
#include "DTPicker.h"
#include "EditingErrors.h"
#include "FlexGrid.h"
#include "Formulario.h"
#include "MaskEdBox.h"
#include "OptionButton.h"
#include "ShapeFoco.h"
#include "TextBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <unordered_set>

namespace ScreenControls {

std::vector<QWidget*> controles(const Formulario& tela)
{
    std::vector<QWidget*> todos = tela.Controles();
    const std::unordered_set<QWidget*> daTabela(todos.begin(), todos.end());
    for (QWidget* w : tela.findChildren<QWidget*>()) {
        if (daTabela.count(w) == 0
            && (dynamic_cast<ControleVB*>(w) || qobject_cast<QTextEdit*>(w) || w->property("TabIndex").isValid()))
            todos.push_back(w);
    }
    return todos;
}

Tipo tipo(const QWidget* w)
{
    // The first match wins, so a class derived from another one tested here must come before its
    // base.
    if (qobject_cast<const TextBox*>(w)) return Tipo::TextBox;
    if (qobject_cast<const MaskEdBox*>(w)) return Tipo::MaskEdBox;
    if (qobject_cast<const ComboBox*>(w)) return Tipo::ComboBox;
    if (qobject_cast<const CheckBox*>(w)) return Tipo::CheckBox;
    if (qobject_cast<const OptionButton*>(w)) return Tipo::OptionButton;
    if (qobject_cast<const DTPicker*>(w)) return Tipo::DTPicker;
    if (qobject_cast<const FlexGrid*>(w)) return Tipo::FlexGrid;
    if (qobject_cast<const QTextEdit*>(w)) return Tipo::RichTextBox;
    if (qobject_cast<const QLabel*>(w)) return Tipo::Label;
    if (qobject_cast<const QPushButton*>(w)) return Tipo::CommandButton;
    if (qobject_cast<const QGroupBox*>(w)) return Tipo::Frame;
    if (qobject_cast<const ShapeFoco*>(w)) return Tipo::Shape;
    return Tipo::Outro;
}

std::optional<int> tabIndex(const QWidget* w)
{
    if (const auto* c = dynamic_cast<const ControleVB*>(w))
        return c->TabIndex();
    const QVariant v = w->property("TabIndex");
    // A negative property, such as -1, counts as having no place in the tab order.
    if (v.isValid() && v.toInt() >= 0)
        return v.toInt();
    return std::nullopt;
}

QString tag(const QWidget* w)
{
    if (const auto* c = dynamic_cast<const ControleVB*>(w))
        return c->Tag();
    return w->property("Tag").toString();
}

bool tabStop(const QWidget* w)
{
    // TabFocus is one bit of the policy: StrongFocus contains it, ClickFocus doesn't.
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// Off keeps the click focus, as a control out of the tab order still takes a click.
void setTabStop(QWidget* w, bool ligado)
{
    if (ligado)
        w->setFocusPolicy(Qt::StrongFocus);
    else
        w->setFocusPolicy(w->focusPolicy() == Qt::NoFocus ? Qt::NoFocus : Qt::ClickFocus);
}

bool setLocked(QWidget* w, bool locked)
{
    auto* c = dynamic_cast<ControleVB*>(w);
    if (c)
        c->setLocked(locked);
    return c != nullptr;
}

QWidget* controleDe(const Formulario& tela, QWidget* w)
{
    // Climbs from an inner widget while it has no tab index and its parent is a ControleVB below
    // the form; a null widget falls straight through and gives null.
    while (w && w != &tela && !tabIndex(w) && w->parentWidget() && w->parentWidget() != &tela
           && dynamic_cast<ControleVB*>(w->parentWidget()))
        w = w->parentWidget();
    return w == &tela ? nullptr : w;
}

QWidget& ativo(const Formulario& tela)
{
    // QWidget::focusWidget remembers the form's last focused child, so this can answer even while
    // another window has the keyboard.
    QWidget* w = controleDe(tela, tela.focusWidget());
    if (!w)
        ErroEdicao::lancar(ErroEdicao::ObjetoNaoDefinido, QStringLiteral("ActiveControl"));
    return *w;
}

}  // namespace ScreenControls
