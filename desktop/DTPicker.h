#pragma once

#include "ControleVB.h"

#include <QDateTimeEdit>

// The date picker: a date (and time, by its format) edited in place or
// chosen from the drop-down calendar. Value is a civil date and time.
class DTPicker : public QDateTimeEdit, public ControleVB {
    Q_OBJECT

public:
    explicit DTPicker(QWidget* pai = nullptr);

    QDateTime Value() const;
    void setValue(const QDateTime& Value);
    // A Qt display format ("dd/MM/yyyy", "HH:mm:ss").
    void setCustomFormat(const QString& CustomFormat) { setDisplayFormat(CustomFormat); }

    // The separator key ("/", ":"): ends the part being typed and goes on
    // to the next; right after a part filled itself, or before any digit of
    // the part, it does nothing, so "05/03/2024" and "5/3/2024" both give
    // 05/03/2024. With the whole text selected (Ctrl+A) a digit types the
    // date again from its first part.
    void proximaParte();

protected:
    void aplicarLocked(bool locked) override { setReadOnly(locked); }
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    bool m_parteDigitada = false;
};
