#pragma once

#include <QByteArray>

class QTextDocument;

// A document as the rich text LeitorRtf reads back: a font table, a colour
// table, bold, italic, underline, colour, size and paragraphs; every
// character outside ASCII as "\'hh" in Windows-1252, one the code page
// lacks as "\uN?".
class EscritorRtf {
public:
    static QByteArray escrever(const QTextDocument& documento);
};
