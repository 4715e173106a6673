#include "CheckBox.h"

CheckBox::CheckBox(QWidget* pai)
    : QCheckBox(pai)
{
    connect(this, &QAbstractButton::clicked, this, &CheckBox::Click);
}

int CheckBox::Value() const
{
    switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void CheckBox::setValue(int Value)
{
    if (Value == this->Value())
        return;
    setTristate(Value == 2 || isTristate());
    setCheckState(Value == 1 ? Qt::Checked : Value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    emit Click();
}

// The user only toggles between unchecked and checked, and not at all while locked.
void CheckBox::nextCheckState()
{
    if (!Locked())
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
