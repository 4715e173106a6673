#pragma once

#include "ControleVB.h"

#include <QCheckBox>

// The check box with the values the forms read and set: 0 unchecked, 1
// checked, 2 grayed.
// Click comes when the user toggles it and when code changes Value.
class CheckBox : public QCheckBox, public ControleVB {
    Q_OBJECT

public:
    explicit CheckBox(QWidget* pai = nullptr);

    int Value() const;
    void setValue(int Value);

signals:
    void Click();

protected:
    void aplicarLocked(bool) override {}
    void nextCheckState() override;
};
