#pragma once

#include "VisualizadorDeRelatorio.h"

#include <memory>
#include <vector>

namespace teste {

// A viewer that keeps the documents it is asked to show, as the previews
// would have them, while it lives.
class VisualizadorQueGuarda : public VisualizadorDeRelatorio {
public:
    VisualizadorQueGuarda() : m_anterior(instalar(this)) {}
    ~VisualizadorQueGuarda() override { instalar(m_anterior); }
    VisualizadorQueGuarda(const VisualizadorQueGuarda&) = delete;
    VisualizadorQueGuarda& operator=(const VisualizadorQueGuarda&) = delete;

    void mostrar(std::shared_ptr<const Documento> documento) override { documentos.push_back(std::move(documento)); }

    std::vector<std::shared_ptr<const Documento>> documentos;

private:
    VisualizadorDeRelatorio* m_anterior;
};

}  // namespace teste
