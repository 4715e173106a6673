// A month's invoices and slips printed on pre-printed forms, on the engine
// the tests use (VEXO_TEST_BD): the bench station billing ten receivables a
// day (30 days; 2 at the small size: about 300 invoices of their coupons'
// products and 300 slips), each invoice loaded and printed by layout 1 with
// the form a new database holds, each receivable loaded and its slip printed
// on bank 237's form, all on the PDF surface; beside a plain loop that reads
// the same rows (the invoices' and the receivables' headers once, each
// invoice's items and coupons by one query) and draws the same texts at the
// same positions straight on a QPdfWriter, one file per sheet. Both keep a
// journal of what they print, which must be equal (see ImpressaoDoMes.h).
// Prints ms and the ratio.
#include "Erro.h"

#include "EntradaDeRelatorios.h"
#include "Escala.h"
#include "ImpressaoDoMes.h"

#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <string>

namespace {

ImpressaoDoMes& impressao()
{
    static ImpressaoDoMes i;
    return i;
}

// The journals of the two paths, to be compared at the end.
std::map<std::string, QStringList> diarios;

void BM_NotasEBoletas(benchmark::State& state)
{
    for (auto _ : state) {
        try {
            diarios["superficie"] = impressao().pelosObjetos();
        } catch (const Erro& e) {
            state.SkipWithError(qPrintable(e.descricao() + e.fonte()));
            return;
        }
    }
}

void BM_LacoSimples(benchmark::State& state)
{
    for (auto _ : state)
        diarios["laco"] = impressao().aMao();
}

BENCHMARK(BM_NotasEBoletas)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_LacoSimples)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

bool concordam()
{
    return impressao().concordam(diarios["superficie"], diarios["laco"]);
}

}  // namespace

int main(int argc, char** argv)
{
    return EntradaDeRelatorios::executar(argc, argv, concordam, {{"BM_NotasEBoletas", "BM_LacoSimples"}}, 5);
}
