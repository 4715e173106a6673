#include "TextBox.h"

TextBox::TextBox(QWidget* pai)
    : QLineEdit(pai)
{
}

// 0 means no limit: a form's control that names no length (Formulario's 0).
void TextBox::setMaxLength(int MaxLength)
{
    QLineEdit::setMaxLength(MaxLength > 0 ? MaxLength : 32767);
}
