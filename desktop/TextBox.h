#pragma once

#include "ControleVB.h"

#include <QLineEdit>

// The single-line text box; Locked makes it read-only.
class TextBox : public QLineEdit, public ControleVB {
    Q_OBJECT

public:
    explicit TextBox(QWidget* pai = nullptr);

    QString Text() const { return text(); }
    void setText(const QString& Text) { QLineEdit::setText(Text); }
    int MaxLength() const { return maxLength(); }
    void setMaxLength(int MaxLength);

protected:
    void aplicarLocked(bool locked) override { setReadOnly(locked); }
};
