#pragma once

#include "Documento.h"

#include <memory>

// The seam through which a report shows its preview. The library shows no
// window itself: the programs install a window that pages, zooms, prints
// and saves; tests install one that keeps the documents.
class VisualizadorDeRelatorio {
public:
    virtual ~VisualizadorDeRelatorio() = default;

    // Opens a preview of its own for the document and returns at once.
    virtual void mostrar(std::shared_ptr<const Documento> documento) = 0;

    // The installed viewer; error 91 when none was installed.
    static VisualizadorDeRelatorio& atual();
    // Installs a viewer (not owned; nullptr removes it) and returns the one
    // it replaces.
    static VisualizadorDeRelatorio* instalar(VisualizadorDeRelatorio* visualizador);
};
