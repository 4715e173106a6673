#pragma once

#include "DialogoDeData.h"

// The period of a day in hours ("Horário"): 00:00:00 to 23:59:59 when it
// loads. "&Ok" with the start later than the end warns and stays open;
// otherwise it clears Fl_Cancelado and hides. "&Cancela" marks Fl_Cancelado
// and hides. A new one per use, shown modal.
class PeriodoHoraMinutoSegundo : public DialogoDeData {
    Q_OBJECT

public:
    explicit PeriodoHoraMinutoSegundo(QWidget* pai = nullptr);

    bool Fl_Cancelado = false;
    DTPicker* Hr_Inicial() const { return picker("Hr_Inicial"); }
    DTPicker* Hr_Final() const { return picker("Hr_Final"); }

protected:
    bool Form_Load() override;
    void confirmar() override;
    void cancelar() override;
};
