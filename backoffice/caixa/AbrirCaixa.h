#pragma once

#include "Formulario.h"

class ComboBox;

// "Abrir Caixa": the logged employee's open shifts of today, or a new one,
// made the back office's current shift (ModuleVarnelo::ObBOCaixa).
class AbrirCaixa : public Formulario {
    Q_OBJECT

public:
    explicit AbrirCaixa(QWidget* pai = nullptr);
    ~AbrirCaixa() override;

    void cmdGravarFechar_Click();
    void cmdFecharSemGravar_Click();

protected:
    bool Form_Load() override;
    // The first control of the tab order takes the focus at each showing.
    void showEvent(QShowEvent* e) override;
    void Form_KeyPress(int& KeyAscii) override;
    void changeEvent(QEvent* e) override;

private:
    void Form_Activate();
    void montarLista();
    void novoCaixa();
    ComboBox& Cd_Caixa() const;
};
