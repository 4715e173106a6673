#include "OptionButton.h"

OptionButton::OptionButton(QWidget* pai)
    : QRadioButton(pai)
{
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (isChecked())
            emit Click();
    });
}

void OptionButton::setValue(bool Value)
{
    setChecked(Value);
    if (Value)
        emit Click();
}

void OptionButton::nextCheckState()
{
    if (!Locked())
        QRadioButton::nextCheckState();
}
