/*
 * Records the value and own enabled setting of a screen's data controls, then writes back those
 * that have since changed. The constructor fills one list and restore walks it without altering
 * it. valueOf and show must cover the same kinds in the same form, since what one reads the other
 * is later given.
 */
#include "ScreenSnapshot.h"

#include "CheckBox.h"
#include "ComboBox.h"
#include "DTPicker.h"
#include "Formulario.h"
#include "OptionButton.h"

#include <QLineEdit>

namespace {

using Tipo = ScreenControls::Tipo;

// The controls a record's load writes; none for any other.
QVariant valueOf(const QWidget* w, Tipo tipo)
{
    switch (tipo) {
    case Tipo::TextBox:
    case Tipo::MaskEdBox: return static_cast<const QLineEdit*>(w)->text();
    case Tipo::ComboBox: {
        const auto* c = static_cast<const ComboBox*>(w);
        // An editable combo can hold typed text that matches no item, so its text is kept;
        // otherwise the index is.
        return c->isEditable() ? QVariant(c->currentText()) : QVariant(c->ListIndex());
    }
    case Tipo::CheckBox: return static_cast<const CheckBox*>(w)->Value();
    case Tipo::OptionButton: return static_cast<const OptionButton*>(w)->Value();
    case Tipo::DTPicker: return static_cast<const DTPicker*>(w)->Value();
    default: return {};
    }
}

void show(QWidget* w, Tipo tipo, const QVariant& value)
{
    switch (tipo) {
    case Tipo::TextBox:
    case Tipo::MaskEdBox: static_cast<QLineEdit*>(w)->setText(value.toString()); break;
    case Tipo::ComboBox: {
        auto* c = static_cast<ComboBox*>(w);
        if (c->isEditable())
            c->setCurrentText(value.toString());
        else
            c->setListIndex(value.toInt());
        break;
    }
    case Tipo::CheckBox: static_cast<CheckBox*>(w)->setValue(value.toInt()); break;
    case Tipo::OptionButton: static_cast<OptionButton*>(w)->setValue(value.toBool()); break;
    case Tipo::DTPicker: static_cast<DTPicker*>(w)->setValue(value.toDateTime()); break;
    default: break;
    }
}

// The control's own setting, whatever its panel's.
bool enabledItself(const QWidget* w)
{
    // isEnabled() is also false for a child of a disabled panel; restoring from it would leave the
    // child disabled once the panel is enabled.
    return !w->testAttribute(Qt::WA_ForceDisabled);
}

}  // namespace

ScreenSnapshot::ScreenSnapshot(const Formulario& tela)
{
    for (QWidget* w : ScreenControls::controles(tela)) {
        const Tipo tipo = ScreenControls::tipo(w);
        QVariant value = valueOf(w, tipo);
        if (value.isValid())
            m_controls.push_back({w, tipo, std::move(value), enabledItself(w)});
    }
}

void ScreenSnapshot::restore() const
{
    for (const Control& c : m_controls) {
        // The QPointer turns null if the control was destroyed after the snapshot.
        if (!c.widget)
            continue;
        // setText moves the cursor and clears the undo history, so an unchanged box is left alone.
        if (valueOf(c.widget, c.tipo) != c.value)
            show(c.widget, c.tipo, c.value);
        if (enabledItself(c.widget) != c.enabled)
            c.widget->setEnabled(c.enabled);
    }
}
