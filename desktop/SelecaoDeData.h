#pragma once

#include "DialogoDeData.h"

// Picks a day ("Selecione"): today at the first load, then the last day
// picked, as it stays loaded. "&Selecionar" marks Ic_Selecionou and hides;
// "&Cancelar" hides. Ic_Selecionou turns false whenever the picker gets the
// focus, so each showing starts unselected.
class SelecaoDeData : public DialogoDeData {
    Q_OBJECT

public:
    explicit SelecaoDeData(QWidget* pai = nullptr);

    bool Ic_Selecionou = false;
    DTPicker* Data() const { return picker("Data"); }

protected:
    bool Form_Load() override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void showEvent(QShowEvent* e) override;
    void confirmar() override;
    void cancelar() override { hide(); }
};
