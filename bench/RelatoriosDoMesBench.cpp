// A month's reports at station scale on the engine the tests use
// (VEXO_TEST_BD): the bench station with its till and purchase invoices (31
// days; 2 at the small size: about 7,750 dispensings and 12,400 coupons with
// their items), its goods in two product groups, its receipts of three kinds,
// ten credit coupons a day of its customers billed one receivable each.
// The fuellings per day and product, the sales per group and day, every
// coupon of the period, the sale receipts by kind, the stock at the month's
// last day and the coupon mirror of the largest receivable, each from the
// report member to the page model and to a
// PDF file, beside the same rows read by one plain query and their texts
// drawn straight with QPainter on a QPdfWriter; the receipts' work table and
// the day's consolidated stock are prepared on both sides. Both paths of
// each must give the same texts. Prints ms and the ratios.
#include "EntradaDeRelatorios.h"
#include "Escala.h"
#include "RelatoriosDoMes.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

void rodar(benchmark::State& state, void (*caminho)())
{
    RelatoriosDoMes::escrever();
    for (auto _ : state)
        caminho();
}

// Each report's two benchmarks, BM_<report>_membro and BM_<report>_a_mao.
std::vector<EntradaDeRelatorios::Par> registrar()
{
    static std::vector<std::string> nomes;
    nomes.reserve(2 * RelatoriosDoMes::todos().size());
    std::vector<EntradaDeRelatorios::Par> pares;
    for (const RelatorioDoMes& r : RelatoriosDoMes::todos()) {
        const char* membro = nomes.emplace_back(std::string("BM_") + r.nome + "_membro").c_str();
        const char* aMao = nomes.emplace_back(std::string("BM_") + r.nome + "_a_mao").c_str();
        benchmark::RegisterBenchmark(membro, rodar, r.pelaClasse)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
        benchmark::RegisterBenchmark(aMao, rodar, r.aMao)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
        pares.push_back({membro, aMao});
    }
    return pares;
}

}  // namespace

int main(int argc, char** argv)
{
    const auto todosConcordam = [] {
        RelatoriosDoMes::imprimirFaturados();
        bool iguais = true;
        for (const RelatorioDoMes& r : RelatoriosDoMes::todos())
            iguais &= RelatoriosDoMes::concordam(r);
        RelatoriosDoMes::descartar();
        return iguais;
    };
    return EntradaDeRelatorios::executar(argc, argv, todosConcordam, registrar(), 3);
}
