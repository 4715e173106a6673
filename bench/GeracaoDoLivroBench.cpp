// A month's fuel book at station scale (4 fuels, 12 nozzles, 4 pipe systems
// of 2 tanks, 250 dispensings and 400 coupons a day, a year of such days
// before it, the last closed day the month before; 3 days of history and 3
// of the month at the small size), on the engine the tests use
// (VEXO_TEST_BD): generated day by day through BOFecDiario.IncluirLmc,
// beside a hand-written generation that writes the same pages, losses and
// gains and pipe-system stock rows with plain statements, one transaction a
// day, in the steps the generation takes. Both databases must end alike;
// prints the ms per day of each path, the slowest day and the ratio.
#include "Escala.h"
#include "LivroDoMes.h"
#include "RelatorDeTempos.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// Made on first use and ended by main while the engines' libraries still
// stand.
std::unique_ptr<LivroDoMes> oLivro;
LivroDoMes& livro()
{
    if (!oLivro)
        oLivro = std::make_unique<LivroDoMes>();
    return *oLivro;
}

std::map<std::string, LivroDoMes::Mes> meses;

void BM_GerarOMesPeloLivro(benchmark::State& state)
{
    for (auto _ : state)
        meses["livro"] = livro().pelaGeracao();
}
void BM_GerarOMesAMao(benchmark::State& state)
{
    for (auto _ : state)
        meses["aMao"] = livro().aMao();
}

// Each month is generated once: the days build on one another.
BENCHMARK(BM_GerarOMesPeloLivro)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_GerarOMesAMao)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    RelatorDeTempos relator;
    relator.executar(argc, argv);
    const bool iguais = oLivro && oLivro->concordam(meses["livro"], meses["aMao"]);
    for (const char* nome : {"livro", "aMao"}) {
        const LivroDoMes::Mes& m = meses[nome];
        std::printf("%s: %.1f ms per day, slowest day %.1f ms, month %.1f ms\n", nome,
                    m.ms.empty() ? 0 : m.total() / static_cast<double>(m.ms.size()),
                    m.ms.empty() ? 0 : *std::max_element(m.ms.begin(), m.ms.end()), m.total());
    }
    double razao = 0;
    if (relator.razao("BM_GerarOMesPeloLivro", "BM_GerarOMesAMao", razao))
        std::printf("GerarOMesPeloLivro / GerarOMesAMao = %.2f (target: at most 5; a day under 1 s and the month "
                    "under 30 s on SQLite)\n",
                    razao);
    oLivro.reset();
    benchmark::Shutdown();
    return relator.status(iguais);
}
