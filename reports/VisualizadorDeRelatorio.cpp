#include "VisualizadorDeRelatorio.h"

#include "Erro.h"

namespace {
VisualizadorDeRelatorio* instalado = nullptr;
}

VisualizadorDeRelatorio& VisualizadorDeRelatorio::atual()
{
    if (!instalado)
        throw Erro::doRuntime(ErroNumero::ObjetoNaoDefinido, QStringLiteral("VisualizadorDeRelatorio"));
    return *instalado;
}

VisualizadorDeRelatorio* VisualizadorDeRelatorio::instalar(VisualizadorDeRelatorio* visualizador)
{
    VisualizadorDeRelatorio* anterior = instalado;
    instalado = visualizador;
    return anterior;
}
