#include "VisualizadorDeRelatorioQt.h"

#include "JanelaDeRelatorio.h"

void VisualizadorDeRelatorioQt::mostrar(std::shared_ptr<const Documento> documento)
{
    auto* janela = new JanelaDeRelatorio(std::move(documento));
    janela->show();
    janela->raise();
    janela->activateWindow();
}
