#pragma once

#include "Formulario.h"

// A modal dialog that answers its opener through a flag: closed through its
// window frame it counts as cancelled, as its cancel button does.
class CancellingDialog : public Formulario {
    Q_OBJECT

protected:
    using Formulario::Formulario;

    // What the cancel button records, without hiding the dialog.
    virtual void marcarCancelado() = 0;
    void closeEvent(QCloseEvent* e) override;
};
