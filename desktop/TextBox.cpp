#include "TextBox.h"

TextBox::TextBox(QWidget* pai)
    : QLineEdit(pai)
{
}

// 0 means no limit, as in the original.
void TextBox::setMaxLength(int MaxLength)
{
    QLineEdit::setMaxLength(MaxLength > 0 ? MaxLength : 32767);
}
