/*
 * Wires the OK and Cancel buttons, which the derived dialog must have built before calling
 * ligarBotoes; both merely hide the dialog, leaving its fields readable by the opener.
 */
#include "ReportFilterDialog.h"

#include <QPushButton>

void ReportFilterDialog::ligarBotoes()
{
    auto* ok = controle<QPushButton>("OKButton");
    ok->setDefault(true);
    ligar(ok, &QPushButton::clicked, "OKButton_Click", &ReportFilterDialog::OKButton_Click);
    ligar(controle<QPushButton>("CancelButton"), &QPushButton::clicked, "CancelButton_Click",
          &ReportFilterDialog::CancelButton_Click);
}

void ReportFilterDialog::OKButton_Click()
{
    hide();
}

void ReportFilterDialog::CancelButton_Click()
{
    Ic_Cancelar = true;
    hide();
}
