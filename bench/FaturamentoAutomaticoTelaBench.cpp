// A month of the bench station to bill (some 12,000 credit coupons of 300
// customers and the fleet, 330 billing lines), on the engine the tests use
// (VEXO_TEST_BD): searched and billed through the automatic billing screen
// offscreen with every line chosen, beside BPFaturamento.CuponsAFaturaRs and
// Faturar called in a plain loop. Each run starts from the month pending
// again. Prints both in ms and their ratio; both must leave the same
// receivables and coupon marks, and no coupon pending.
#include "Currency.h"
#include "Data.h"
#include "FaturamentoAutomatico.h"
#include "Recordset.h"
#include "Relogio.h"

#include "Escala.h"
#include "FaturamentoNaBancada.h"
#include "PlataformaSemTela.h"
#include "RelatorDeTempos.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

const int rodadas = Escala::de(3, 1);
const int dias = Escala::de(30, 2);
constexpr double alvoDoMes = 10000;  // ms, the screen's run on SQLite

using Bancada = FaturamentoNaBancada<FaturamentoAutomatico>;

std::unique_ptr<Bancada> aBancada;

Bancada& bancada()
{
    if (!aBancada)
        aBancada = std::make_unique<Bancada>(dias);
    return *aBancada;
}

std::map<std::string, Bancada::Deixado> deixado;

void BM_PelaTela(benchmark::State& state)
{
    bancada().faturarPelaTela(state, [] {});
    deixado["tela"] = bancada().deixado();
}

void BM_LacoSimples(benchmark::State& state)
{
    Bancada& b = bancada();
    for (auto _ : state) {
        state.PauseTiming();
        b.desfazer();
        state.ResumeTiming();
        b.naConexao([&] {
            db::Recordset rs =
                b.processo.CuponsAFaturaRs(Bancada::empresa, Data::semHora(Relogio::atual().agora()));
            for (; !rs.Eof(); rs.MoveNext()) {
                const Currency soma = rs.valor(QStringLiteral("SomaDeVl_TotalLiquido")).paraCurrency();
                if (soma <= Currency())
                    continue;
                b.processo.Faturar(rs.valor(QStringLiteral("Cd_Cliente")).paraLong(),
                                   rs.valor(QStringLiteral("Dt_Fechamento")).paraData(),
                                   rs.valor(QStringLiteral("Dt_Vencimento")).paraData(),
                                   static_cast<uint8_t>(rs.valor(QStringLiteral("No_TipoEnvioNF")).paraLong()),
                                   Bancada::funcionario, soma);
            }
        });
    }
    deixado["laco"] = b.deixado();
}

BENCHMARK(BM_PelaTela)->Unit(benchmark::kMillisecond)->Iterations(rodadas);
BENCHMARK(BM_LacoSimples)->Unit(benchmark::kMillisecond)->Iterations(rodadas);

}  // namespace

int main(int argc, char** argv)
{
    plataformaSemTela();
    RelatorDeTempos relator;
    relator.executarEm<QApplication>(argc, argv, [] { aBancada.reset(); });
    const Bancada::Deixado& tela = deixado["tela"];
    const Bancada::Deixado& laco = deixado["laco"];
    const bool concordam = MesAFaturar::concordam(tela.faturado, laco.faturado) && tela.pendentes == 0
                           && laco.pendentes == 0;
    std::printf("coupons left pending: the screen %d, the loop %d\n", tela.pendentes, laco.pendentes);
    relator.imprimirRazao("BM_PelaTela", "BM_LacoSimples",
                          "month billed through the automatic billing screen / CuponsAFaturaRs and Faturar in a loop",
                          1.5);
    if (const auto t = relator.tempos.find("BM_PelaTela"); t != relator.tempos.end())
        std::printf("the screen's run: %.0f ms (target on SQLite: under %.0f ms)\n", t->second, alvoDoMes);
    benchmark::Shutdown();
    return relator.status(concordam);
}
