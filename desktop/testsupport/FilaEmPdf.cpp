/*
 * Sets up one test printer whose PDF output goes to the object's own folder, then finds the job
 * files there and runs pdftotext on each, so the texts come in the order of the jobs.
 */
#include "FilaEmPdf.h"

#include <QDir>
#include <QProcess>
#include <algorithm>

namespace teste {

FilaEmPdf::FilaEmPdf()
    : m_catalogo(std::make_unique<ImpressorasDeTeste>(
          std::vector<ImpressoraDoSistema>{{Nome, m_pasta.filePath(QStringLiteral("job.pdf")), QStringLiteral("PDF")}}))
{
}

// By their sequence number: "job10" comes after "job9".
QStringList FilaEmPdf::trabalhos() const
{
    QStringList nomes = QDir(m_pasta.path()).entryList({QStringLiteral("job*.pdf")}, QDir::Files);
    std::sort(nomes.begin(), nomes.end(), [](const QString& a, const QString& b) {
        // Shorter names go first, as fewer digits mean a smaller number; text order alone would
        // put job10.pdf before job9.pdf.
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    for (QString& nome : nomes)
        nome = m_pasta.filePath(nome);
    return nomes;
}

QStringList FilaEmPdf::textos() const
{
    QStringList r;
    for (const QString& pdf : trabalhos()) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(30000);
        r.append(QString::fromUtf8(p.readAllStandardOutput()));
    }
    return r;
}

}  // namespace teste
