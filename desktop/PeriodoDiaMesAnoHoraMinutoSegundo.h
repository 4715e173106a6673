#pragma once

#include "DialogoDeData.h"

// The period of days and hours ("Período"). One instance serves the program:
// hidden, never unloaded, it keeps the last period chosen. The first load
// gives today 00:00:00 to today 23:59:59; each showing puts the focus on the
// initial day. "&Ok" with the final day before the initial one warns and
// stays open; otherwise it clears Fl_Cancelado and hides. "&Cancela" marks
// Fl_Cancelado and hides.
class PeriodoDiaMesAnoHoraMinutoSegundo : public DialogoDeData {
    Q_OBJECT

public:
    explicit PeriodoDiaMesAnoHoraMinutoSegundo(QWidget* pai = nullptr);

    // The program's instance, created on first use.
    static PeriodoDiaMesAnoHoraMinutoSegundo& padrao();

    bool Fl_Cancelado = false;
    DTPicker* Dt_Inicial() const { return picker("Dt_Inicial"); }
    DTPicker* Dt_Final() const { return picker("Dt_Final"); }
    DTPicker* Hr_Inicial() const { return picker("Hr_Inicial"); }
    DTPicker* Hr_Final() const { return picker("Hr_Final"); }

protected:
    bool Form_Load() override;
    void showEvent(QShowEvent* e) override;
    void confirmar() override;
    void cancelar() override;
};
