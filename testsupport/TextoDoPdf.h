#pragma once

#include <QString>

namespace teste {

// The PDF's text as pdftotext -layout (poppler-utils) lays it out; empty
// past the deadline (ms).
QString textoDoPdf(const QString& pdf, int prazoMs);

}  // namespace teste
