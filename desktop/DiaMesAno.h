#pragma once

#include "DialogoDeData.h"

// One day ("Data"; the caller may change the caption): today when created.
// "&Ok" hides it; "&Cancela" marks Fl_Cancelado and hides it. Nothing here
// ever clears Fl_Cancelado.
class DiaMesAno : public DialogoDeData {
    Q_OBJECT

public:
    explicit DiaMesAno(QWidget* pai = nullptr);

    bool Fl_Cancelado = false;
    DTPicker* Dt_Referencia() const { return picker("Dt_Referencia"); }

protected:
    void confirmar() override { hide(); }
    void cancelar() override;
};
