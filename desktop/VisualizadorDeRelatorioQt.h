#pragma once

#include "VisualizadorDeRelatorio.h"

// The programs' preview: each report opens a window of its own and the
// caller goes on at once.
class VisualizadorDeRelatorioQt : public VisualizadorDeRelatorio {
public:
    void mostrar(std::shared_ptr<const Documento> documento) override;
};
