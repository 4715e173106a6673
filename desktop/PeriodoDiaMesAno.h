#pragma once

#include "DialogoDeData.h"

// The period of whole days ("Período"): both days today when it loads. "&Ok"
// with the final day before the initial one warns and marks
// Ic_ErroValidacao, and hides all the same; "&Cancela" marks Fl_Cancelado
// and hides. A new one per use, shown modal.
class PeriodoDiaMesAno : public DialogoDeData {
    Q_OBJECT

public:
    explicit PeriodoDiaMesAno(QWidget* pai = nullptr);

    bool Fl_Cancelado = false;
    bool Ic_ErroValidacao = false;
    DTPicker* Dt_Inicial() const { return picker("Dt_Inicial"); }
    DTPicker* Dt_Final() const { return picker("Dt_Final"); }

protected:
    bool Form_Load() override;
    void confirmar() override;
    void cancelar() override;
};
