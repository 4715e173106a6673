#pragma once

#include "ControleVB.h"

#include <QDateTimeEdit>

// The date picker: a date (and time, by its format) edited in place or
// chosen from the drop-down calendar. Value is a civil date and time.
//
// What the user types stays as typed: a day its month lacks ("31/02") is
// never moved to the month's last day, neither while typing nor when the
// focus leaves or Enter is pressed. While the text is no real date
// (`dataExiste` false) Value is still the last real one, so whoever takes
// the date asks `dataAceita` (or `dataExiste`) first and refuses the text.
class DTPicker : public QDateTimeEdit, public ControleVB {
    Q_OBJECT

public:
    explicit DTPicker(QWidget* pai = nullptr);

    QDateTime Value() const;
    void setValue(const QDateTime& Value);
    // A Qt display format ("dd/MM/yyyy", "HH:mm:ss").
    void setCustomFormat(const QString& CustomFormat) { setDisplayFormat(CustomFormat); }
    // The text shown is a date (and time) that exists.
    bool dataExiste() const;
    // For a screen about to act on Value: a text that is no real date is
    // told to the user by the field's caption ("O valor de <caption> não é
    // uma data válida."), the focus back on the field, the text kept, and
    // the answer is false.
    bool dataAceita();

    // The separator key ("/", ":"): ends the part being typed and goes on
    // to the next; right after a part filled itself, or before any digit of
    // the part, it does nothing, so "05/03/2024" and "5/3/2024" both give
    // 05/03/2024. With the whole text selected (Ctrl+A) a digit types the
    // date again from its first part.
    void proximaParte();

protected:
    void aplicarLocked(bool locked) override { setReadOnly(locked); }
    QValidator::State validate(QString& texto, int& pos) const override;
    void fixup(QString& texto) const override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    bool diaQueOMesNaoTem(const QString& texto) const;
    void restaurarODigitado();
    // Each part of the text with the digits of its format ("4" as "04").
    QString comPartesCompletas(const QString& texto) const;
    void irParaAParte(int indice);
    void seguirNoDigitado(int parte);

    bool m_parteDigitada = false;
    // The text last typed whose day its month lacks; empty once another is
    // typed or the code sets a date.
    QString m_digitado;
};
