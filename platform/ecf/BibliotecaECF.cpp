#include "BibliotecaECF.h"

#include "Caminhos.h"
#include "SimuladorECF.h"

#include <QDir>
#include <memory>

namespace {

BibliotecaECF* g_instalada = nullptr;

// The station's own printer when nothing else was installed: the software
// printer in VEXO_ECF, or in the program folder's "ecf".
BibliotecaECF& padrao()
{
    static std::unique_ptr<SimuladorECF> simulador;
    if (!simulador) {
        const QString pasta = qEnvironmentVariableIsEmpty("VEXO_ECF")
            ? QDir(Caminhos::pastaPrograma()).filePath(QStringLiteral("ecf"))
            : qEnvironmentVariable("VEXO_ECF");
        simulador = std::make_unique<SimuladorECF>(pasta);
    }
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
