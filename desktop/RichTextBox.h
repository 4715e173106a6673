#pragma once

#include "ControleVB.h"

#include <QByteArray>
#include <QTextEdit>

// The rich-text box: its text as an RTF document (TextRTF), read with
// LeitorRtf and written with EscritorRtf; Locked makes it read-only.
class RichTextBox : public QTextEdit, public ControleVB {
    Q_OBJECT

public:
    explicit RichTextBox(QWidget* pai = nullptr);

    QByteArray TextRTF() const;
    void setTextRTF(const QByteArray& TextRTF);

protected:
    void aplicarLocked(bool locked) override { setReadOnly(locked); }
};
