// The office's billing of a month at station scale, on the engine the tests
// use (VEXO_TEST_BD): the month to bill (some 12,000 credit coupons of 300
// customers and the fleet, 30 days; 2 at the small size), every customer
// billed onto one receivable of his and one invoice of its coupons' goods in
// turn
// - through the selective billing wizard offscreen, a new window each, the
//   customer's code typed, the search, every line chosen, "&Faturar";
// - by BPFaturamento.FaturamentoSeletivo in a loop over the coupons the
//   wizard's query lists;
// - by plain statements: per customer one sum of its pending coupons, the
//   receivable's INSERT and one UPDATE of its coupons, one read of their
//   items, the invoice's header and items inserted; the counters at the end.
// Each run starts from the month pending again. The three must leave the same
// receivables, links, invoices and counters, and each invoice must hold what
// its receivable's coupons sold. Prints each in ms and the ratios.
#include "Escala.h"
#include "FaturamentoDosClientes.h"
#include "PlataformaSemTela.h"
#include "RelatorDeTempos.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace {

const int dias = Escala::de(30, 2);
const int rodadas = Escala::de(3, 1);

std::unique_ptr<FaturamentoDosClientes> aBancada;

FaturamentoDosClientes& bancada()
{
    if (!aBancada)
        aBancada = std::make_unique<FaturamentoDosClientes>(dias);
    return *aBancada;
}

std::map<std::string, FaturamentoDosClientes::Resultado> deixados;

// Each run of `caminho` from the month pending; false from it stops the bench.
void faturar(benchmark::State& state, const char* nome, const std::function<bool(FaturamentoDosClientes&)>& caminho)
{
    FaturamentoDosClientes& b = bancada();
    for (auto _ : state) {
        state.PauseTiming();
        b.desfazer();
        state.ResumeTiming();
        if (!caminho(b)) {
            state.SkipWithError("nothing to bill on the screen");
            return;
        }
    }
    deixados[nome] = b.resultado();
}

void BM_FaturamentoPelaTela(benchmark::State& state)
{
    faturar(state, "tela", [](FaturamentoDosClientes& b) { return b.pelaTela(); });
}

void BM_FaturamentoSeletivo(benchmark::State& state)
{
    faturar(state, "processo", [](FaturamentoDosClientes& b) {
        b.peloProcesso();
        return true;
    });
}

void BM_InstrucoesSimples(benchmark::State& state)
{
    faturar(state, "instrucoes", [](FaturamentoDosClientes& b) {
        b.porInstrucoes();
        return true;
    });
}

BENCHMARK(BM_FaturamentoPelaTela)->Unit(benchmark::kMillisecond)->Iterations(rodadas);
BENCHMARK(BM_FaturamentoSeletivo)->Unit(benchmark::kMillisecond)->Iterations(rodadas);
BENCHMARK(BM_InstrucoesSimples)->Unit(benchmark::kMillisecond)->Iterations(rodadas);

bool concordam(const char* um, const char* outro)
{
    return FaturamentoDosClientes::concordam(um, deixados[um], outro, deixados[outro]);
}

bool notasDosCupons(const char* caminho)
{
    return FaturamentoDosClientes::notasDosCupons(caminho, deixados[caminho]);
}

}  // namespace

int main(int argc, char** argv)
{
    plataformaSemTela();
    RelatorDeTempos relator;
    size_t clientes = 0;
    relator.executarEm<QApplication>(argc, argv, [&] {
        if (aBancada)
            clientes = aBancada->clientes().size();
        aBancada.reset();
    });
    std::printf("customers billed: %zu\n", clientes);
    const bool iguais = concordam("tela", "processo") & concordam("processo", "instrucoes")
                        & notasDosCupons("tela") & notasDosCupons("processo") & notasDosCupons("instrucoes");
    relator.imprimirRazao("BM_FaturamentoPelaTela", "BM_FaturamentoSeletivo",
                          "every customer billed through the selective wizard / FaturamentoSeletivo in a loop", 1.5);
    relator.imprimirRazao("BM_FaturamentoSeletivo", "BM_InstrucoesSimples",
                          "FaturamentoSeletivo in a loop / plain statements", 5);
    benchmark::Shutdown();
    return relator.status(iguais);
}
