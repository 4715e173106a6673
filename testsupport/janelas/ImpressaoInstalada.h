#pragma once

namespace teste {

class FilaEmPdf;

// Checks that the running program printed the pre-printed forms on the
// system's printers: the slip's and the invoice's printers installed, and a
// text on the surface leaving a job on the queue, the default printer.
void esperarImpressaoInstalada(const FilaEmPdf& fila);

}  // namespace teste
