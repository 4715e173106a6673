#pragma once

#include "ControleVB.h"

#include <QRadioButton>

// The option button: one of a group (the buttons of one container) is on.
// Click comes when it is chosen, by the user or by code.
class OptionButton : public QRadioButton, public ControleVB {
    Q_OBJECT

public:
    explicit OptionButton(QWidget* pai = nullptr);

    bool Value() const { return isChecked(); }
    void setValue(bool Value);

signals:
    void Click();

protected:
    void aplicarLocked(bool) override {}
    void nextCheckState() override;
};
