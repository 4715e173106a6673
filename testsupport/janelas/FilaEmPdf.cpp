/*
 * Offers a catalogue with a single PDF queue and reads the printed jobs back through the external
 * pdftotext program.
 */
#include "FilaEmPdf.h"

#include "TrabalhosDaFila.h"

#include <QProcess>

namespace teste {

FilaEmPdf::FilaEmPdf()
    : m_catalogo(std::make_unique<ImpressorasDeTeste>(
          std::vector<ImpressoraDoSistema>{{Nome, m_pasta.filePath(QStringLiteral("job.pdf")), QStringLiteral("PDF")}}))
{
}

QStringList FilaEmPdf::trabalhos() const
{
    return trabalhosDaFila(m_pasta.path());
}

QStringList FilaEmPdf::textos() const
{
    QStringList r;
    for (const QString& pdf : trabalhos()) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // Waits up to 30 seconds per file. If pdftotext cannot start, the job still adds an empty
        // text, so positions match trabalhos().
        p.waitForFinished(30000);
        r.append(QString::fromUtf8(p.readAllStandardOutput()));
    }
    return r;
}

}  // namespace teste
