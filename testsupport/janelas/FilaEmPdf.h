#pragma once

#include "ImpressorasDeTeste.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace teste {

// The system's printers as a station with one print-to-file queue, the
// default one, whose port names a ".pdf" file of a folder of the test: each
// job printed on it leaves a file of its own.
class FilaEmPdf {
public:
    static inline const QString Nome = QStringLiteral("Fila PDF");

    FilaEmPdf();

    // The jobs' files in the order they were printed.
    QStringList trabalhos() const;
    // The text of each job as pdftotext -layout reads it, in that order.
    QStringList textos() const;

private:
    QTemporaryDir m_pasta;
    std::unique_ptr<ImpressorasDeTeste> m_catalogo;
};

}  // namespace teste
