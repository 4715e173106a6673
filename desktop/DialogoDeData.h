#pragma once

#include "Formulario.h"

class DTPicker;

// The frame of the small date and period dialogs: a caption without close
// box, its pickers with their labels one per row and its two buttons at the
// bottom, all from the dialog's control table. The dialogs hide themselves;
// the caller reads what they leave. Enter moves to the next field; Enter on
// a button presses it; Esc presses the cancel button.
class DialogoDeData : public Formulario {
    Q_OBJECT

protected:
    DialogoDeData(const char* nome, const QString& caption, QWidget* pai);

    // Lays out the table's controls and wires the two buttons.
    void dispor(const char* botaoConfirmar, const char* botaoCancelar);
    DTPicker* picker(const char* nome) const;
    // "Erro na data", exclamation.
    static void avisar(const QString& texto);

    // Called once every picker holds a real date.
    virtual void confirmar() = 0;
    virtual void cancelar() = 0;

    void Form_KeyPress(int& KeyAscii) override;

private:
    bool datasAceitas() const;
};
