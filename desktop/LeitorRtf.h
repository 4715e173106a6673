#pragma once

#include <QByteArray>

class QTextDocument;

// The rich text the back office writes, read into a document: its text
// with bold, italic, underline, colour and size; "\'hh" bytes in
// Windows-1252. Font tables, pictures and other destinations are skipped.
class LeitorRtf {
public:
    static void ler(const QByteArray& rtf, QTextDocument& documento);
};
