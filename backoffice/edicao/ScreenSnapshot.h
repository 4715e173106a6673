#pragma once

#include "ScreenControls.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <vector>

class Formulario;

// What a screen's data controls show and which of them are enabled, taken
// before a write whose transaction loads the screen from the rows it
// writes: when that transaction is rolled back, restore shows again what
// the user had typed, not rows that were never stored.
class ScreenSnapshot {
public:
    explicit ScreenSnapshot(const Formulario& tela);

    // Each control changed since set back, in the screen's order.
    void restore() const;

private:
    struct Control {
        QPointer<QWidget> widget;
        ScreenControls::Tipo tipo;
        QVariant value;
        bool enabled;
    };
    std::vector<Control> m_controls;
};
