#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <memory>

class QPdfWriter;

// One print job drawn as a PDF in memory, so a job thrown away leaves no file.
class TrabalhoEmPdf {
public:
    TrabalhoEmPdf();
    ~TrabalhoEmPdf();

    QPdfWriter& dispositivo() { return *m_escritor; }
    // Writes the finished job; raises 75, naming the file, when it cannot be
    // written, the file left as it was.
    void gravar(const QString& caminho);

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
    std::unique_ptr<QPdfWriter> m_escritor;
};
