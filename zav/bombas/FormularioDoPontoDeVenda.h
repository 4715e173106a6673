#pragma once

#include "Formulario.h"

#include <QDateTime>

class ShapeFoco;

// What every point-of-sale window of the forecourt shares: the key filter
// that sees each key first (Enter and Esc walk the fields, digits-only
// boxes by name, capitals, the characters the statements cannot take
// refused), the focus frame that follows the focused control, and the
// handlers' error guard that reports through the program's error log.
class FormularioDoPontoDeVenda : public Formulario {
    Q_OBJECT

public:
    // nome: the form's name, which the error sources carry.
    explicit FormularioDoPontoDeVenda(const char* nome, QWidget* pai = nullptr);

    // Frames the focused control unless it is a picture or a tab strip; a
    // step that fails is passed over.
    void RealcarFoco();

    // The "dd/mm/yy" text of the dialogs' date boxes, its year read around
    // the station's clock (AnoDeDoisDigitos::completo); invalid when it is
    // no date.
    static QDateTime dataCurta(const QString& texto);

protected:
    // After the control table is built: the frame named "ShapeFoco" starts
    // following the focus.
    void seguirFoco();
    void Form_KeyPress(int& KeyAscii) override;
    // Enter moves to the next control and Esc to the previous one, the key
    // swallowed; false for any other key.
    bool caminhar(int& KeyAscii);

    // The handler's body; a failure is logged, shown and any running
    // transaction cancelled, under the handler's name. False after a failure.
    template <class F>
    bool protegido(const char* rotina, F&& corpo)
    {
        try {
            corpo();
            return true;
        } catch (...) {
            registrar(rotina);
            return false;
        }
    }
    // The error being handled, logged and shown; mostrar false logs it only.
    void registrar(const char* rotina, bool mostrar = true) const;
    void relatarFalha(const char* rotina) override { registrar(rotina); }
    QString rotulo(const char* rotina) const;

private:
    const char* m_nome;
    ShapeFoco* m_foco = nullptr;
};
