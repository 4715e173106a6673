#pragma once

#include <QString>
#include <QStringList>

namespace teste {

// The jobs a print-to-file queue whose port is "job.pdf" in that folder
// left there, in the order they were printed: by their sequence number,
// "job10.pdf" after "job9.pdf".
QStringList trabalhosDaFila(const QString& pasta);

}  // namespace teste
