/*
 * Converts between the editor's live document and RTF bytes, both ways working directly on
 * document().
 */
#include "RichTextBox.h"

#include "EscritorRtf.h"
#include "LeitorRtf.h"

RichTextBox::RichTextBox(QWidget* pai) : QTextEdit(pai)
{
    setAcceptRichText(true);
    // Tab moves to the next control instead of typing a tab character.
    setTabChangesFocus(true);
}

QByteArray RichTextBox::TextRTF() const
{
    return EscritorRtf::escrever(*document());
}

void RichTextBox::setTextRTF(const QByteArray& TextRTF)
{
    LeitorRtf::ler(TextRTF, *document());
}
