#pragma once

#include "CancellingDialog.h"

class OptionButton;

// "Emissao LMC": whether the printed fuel book carries page numbers. Shown
// modally; the opener reads Ic_Cancelar and Ic_ImprimirNumeroPagina.
class OpcoesImpressaoLmc : public CancellingDialog {
    Q_OBJECT

public:
    explicit OpcoesImpressaoLmc(QWidget* pai = nullptr);

    bool Ic_Cancelar = false;
    bool Ic_ImprimirNumeroPagina() const;

    void OKButton_Click();
    void CancelButton_Click();

protected:
    void marcarCancelado() override { Ic_Cancelar = true; }
    void Form_KeyPress(int& KeyAscii) override;

private:
    OptionButton* m_sim = nullptr;
};
