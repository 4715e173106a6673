// The Sintegra file of a month of the bench station (31 days; 2 at the
// small size), on the engine the tests use (VEXO_TEST_BD):
// - through the main window's "Sintegra" › "Inicial" entry, its period and
//   save dialogs answered through their controls, every box taken;
// - by BPExportacaoSintegra.ExportaSintegra called alone with the same
//   period, file and user;
// - by plain grouped queries giving the sums the file's records carry
//   (the printers' days, the month's fuel items per product).
// Both exports must write the same bytes, the command saying only that it
// ended well; the sums read back from the file by the tests' reader must be
// the queries'. Prints each in ms and the ratios.
#include "ConexoesNoServidor.h"
#include "Escala.h"
#include "ExportacaoDoMes.h"
#include "PlataformaSemTela.h"
#include "RelatorDeTempos.h"

#include <QAction>
#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::unique_ptr<ExportacaoDoMes> oMes;

ExportacaoDoMes& mes()
{
    if (!oMes)
        oMes = std::make_unique<ExportacaoDoMes>();
    return *oMes;
}

QByteArray doComando, daExportacao;
ExportacaoDoMes::Somas dasConsultas;

// The runs' loop, with the server sessions each run opened beside its time.
template <class F> void contandoConexoes(benchmark::State& state, F&& rodadas)
{
    const long long conexoes = ConexoesNoServidor::durante(rodadas);
    if (conexoes >= 0)
        state.counters["connections"] = benchmark::Counter(double(conexoes), benchmark::Counter::kAvgIterations);
}

void BM_PeloComando(benchmark::State& state)
{
    QAction* entrada = mes().entrada("mnuExpFisSintegraInicial");
    if (!entrada) {
        state.SkipWithError("the menu entry is missing or disabled");
        return;
    }
    contandoConexoes(state, [&] {
        for (auto _ : state)
            doComando = mes().peloComando(entrada);
    });
}

void BM_ExportaSintegra(benchmark::State& state)
{
    mes();
    contandoConexoes(state, [&] {
        for (auto _ : state)
            if ((daExportacao = mes().exportar()).isEmpty())
                state.SkipWithError("the export failed");
    });
}

void BM_ConsultasSimples(benchmark::State& state)
{
    mes();
    contandoConexoes(state, [&] {
        for (auto _ : state)
            dasConsultas = mes().pelasConsultas();
    });
}

BENCHMARK(BM_PeloComando)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_ExportaSintegra)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_ConsultasSimples)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    plataformaSemTela();
    RelatorDeTempos relator;
    bool iguais = false;
    relator.executarEm<QApplication>(argc, argv, [&] {
        iguais = oMes && oMes->concordam(doComando, daExportacao, dasConsultas);
        oMes.reset();
    });
    relator.imprimirRazao("BM_PeloComando", "BM_ExportaSintegra",
                          "the month's Sintegra file through the menu command / ExportaSintegra alone", 1.5);
    relator.imprimirRazao("BM_ExportaSintegra", "BM_ConsultasSimples",
                          "ExportaSintegra / plain queries giving its records' sums", 5);
    benchmark::Shutdown();
    return relator.status(iguais);
}
