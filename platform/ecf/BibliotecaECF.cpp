#include "BibliotecaECF.h"

#include "SimuladorECF.h"

#include <memory>

namespace {

BibliotecaECF* g_instalada = nullptr;

// The station's own printer when nothing else was installed: the software
// printer in VEXO_ECF, or in the program folder's "ecf".
BibliotecaECF& padrao()
{
    static std::unique_ptr<SimuladorECF> simulador;
    if (!simulador)
        simulador = std::make_unique<SimuladorECF>(SimuladorECF::pastaPadrao());
    return *simulador;
}

}  // namespace

BibliotecaECF& BibliotecaECF::atual()
{
    return g_instalada ? *g_instalada : padrao();
}

BibliotecaECF* BibliotecaECF::instalar(BibliotecaECF* biblioteca)
{
    BibliotecaECF* anterior = g_instalada;
    g_instalada = biblioteca;
    return anterior;
}
