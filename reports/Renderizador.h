#pragma once

#include "Documento.h"

class QFont;
class QPainter;
class QPagedPaintDevice;

// Draws the page model on a painter, in twips mapped onto the painter's
// viewport: the one drawing of the preview, the printer and PDF files.
namespace Renderizador {
// The font of a text, sized in twips.
QFont fonteDe(const Fonte& f);
void desenharPagina(const Documento& documento, const Pagina& pagina, QPainter& painter);
// Every page on a paged device (a printer, a PDF writer) set to the full page.
void desenharDocumento(const Documento& documento, QPagedPaintDevice& dispositivo);
// The document as a PDF file; error 75 when the file cannot be written.
void salvarPdf(const Documento& documento, const QString& caminho);
}  // namespace Renderizador
