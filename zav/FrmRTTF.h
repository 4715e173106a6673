#pragma once

#include "FormularioDoPontoDeVenda.h"

#include <QByteArray>

class QTextEdit;

// "Mensagem": the sale instructions of a customer or a vehicle, shown to
// the cashier as the back office wrote them.
class FrmRTTF : public FormularioDoPontoDeVenda {
    Q_OBJECT

public:
    explicit FrmRTTF(QWidget* pai = nullptr);

    // The note into the box; whether it holds any text to show (blanks do).
    bool setTextRTF(const QByteArray& rtf);
    QString Text() const;

    void cmdFechar_Click();

protected:
    // The window sees the keys first and leaves them all to its controls.
    void Form_KeyPress(int& /*KeyAscii*/) override {}

private:
    QTextEdit* m_mensagem = nullptr;
};
