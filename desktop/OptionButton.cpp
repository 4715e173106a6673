#include "OptionButton.h"

OptionButton::OptionButton(QWidget* pai)
    : QRadioButton(pai)
{
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (isChecked())
            emit Click();
    });
}

// Qt keeps the chosen button of a group from being turned off; code may.
void OptionButton::setValue(bool Value)
{
    const bool exclusivo = autoExclusive();
    setAutoExclusive(exclusivo && Value);
    setChecked(Value);
    setAutoExclusive(exclusivo);
    if (Value)
        emit Click();
}

void OptionButton::nextCheckState()
{
    if (!Locked())
        QRadioButton::nextCheckState();
}
