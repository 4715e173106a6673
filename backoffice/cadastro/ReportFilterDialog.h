#pragma once

#include "CancellingDialog.h"

// A report filter asked before a report is built: "OK" hides it, "Cancel"
// records Ic_Cancelar and hides it, and so does the window frame. Enter
// answers "OK" and Esc "Cancel". The opener reads the choice afterwards.
class ReportFilterDialog : public CancellingDialog {
    Q_OBJECT

public:
    bool Ic_Cancelar = false;

    void OKButton_Click();
    void CancelButton_Click();

protected:
    using CancellingDialog::CancellingDialog;

    // After the control table: the two buttons answer.
    void ligarBotoes();
    void marcarCancelado() override { Ic_Cancelar = true; }
};
