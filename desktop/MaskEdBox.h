#pragma once

#include "ControleVB.h"

#include <QLineEdit>

// The masked edit box. Masks are written as the forms write them ("##/##/####");
// unfilled places read as blanks, so Text of an empty date box is "  /  /    ".
class MaskEdBox : public QLineEdit, public ControleVB {
    Q_OBJECT

public:
    explicit MaskEdBox(QWidget* pai = nullptr);

    const QString& Mask() const { return m_mask; }
    void setMask(const QString& Mask);
    // What the box shows, blanks included.
    QString Text() const { return displayText(); }
    void setText(const QString& Text) { QLineEdit::setText(Text); }

    // The Qt input mask of a form's mask: # and 9 a digit, ? a letter, A
    // and a a letter or digit, & and C any character, \ the next one as it
    // is, > and < change case; the rest is literal. Blank is the space.
    static QString mascaraQt(const QString& mascaraVB);

protected:
    void aplicarLocked(bool locked) override { setReadOnly(locked); }

private:
    QString m_mask;
};
