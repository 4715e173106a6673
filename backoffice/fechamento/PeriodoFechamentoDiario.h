#pragma once

#include "CancellingDialog.h"

class CheckBox;
class DTPicker;
class OptionButton;
class ShapeFoco;

// "Período Fechamento Diário": the days to close and the choice to ignore
// the dispensing-sequence check. Shown modally; the opener reads the two
// outcome buttons, then the pickers and the check box.
class PeriodoFechamentoDiario : public CancellingDialog {
    Q_OBJECT

public:
    explicit PeriodoFechamentoDiario(QWidget* pai = nullptr);

    DTPicker& Dt_Inicial() const { return *m_inicial; }
    DTPicker& Dt_Final() const { return *m_final; }
    CheckBox& Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida() const { return *m_ignorar; }
    OptionButton& Fl_Cancelado() const { return *m_cancelado; }
    OptionButton& Ic_ErroValidacao() const { return *m_erroValidacao; }

    void CmdOk_Click();
    void CmdCancela_Click();

protected:
    bool Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void marcarCancelado() override;

private:
    void RealcaFoco();

    DTPicker* m_inicial = nullptr;
    DTPicker* m_final = nullptr;
    CheckBox* m_ignorar = nullptr;
    OptionButton* m_cancelado = nullptr;
    OptionButton* m_erroValidacao = nullptr;
    ShapeFoco* m_foco = nullptr;
};
