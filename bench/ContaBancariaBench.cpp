// One bank account at station scale: 1,000 entries after the last closed
// day (a month at about 33 a day, every third unreconciled; 90 at the small
// size) and an entry added on the month's first day, on the engine the tests
// use (VEXO_TEST_BD). Each iteration changes the added entry's amount and
// puts it back, rewriting the balances after both: DALConBan.AtualizaSaldo
// beside one hand-written UPDATE setting every balance of both segments from
// a window sum. Prints the ratio.
#include "Connection.h"
#include "ContaDeBancada.h"
#include "Currency.h"
#include "DALConBan.h"
#include "DialetoSql.h"
#include "VOSistema.h"

#include "Escala.h"
#include "RelatorDeTempos.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

const int entradas = Escala::de(1000, 90);
const int adicionada = 1;

QDateTime dia(int d)
{
    return ContaDeBancada::dia(d);
}

Currency valor(int i)
{
    return ContaDeBancada::valor(i);
}

struct Conta : ContaDeBancada {
    DALConBan conta;

    Conta() : ContaDeBancada(entradas)
    {
        conta.setObVOSistema(&sistema.ObVO());
        conta.ObVO().Cd_PessoaUsuaria = 1;
        conta.ObVO().Cd_Banco = 341;
        conta.ObVO().Cd_Agencia = 10;
        conta.ObVO().Cd_Conta = 500;
    }

    void valorDaAdicionada(const Currency& v)
    {
        conexao().Execute(QStringLiteral("UPDATE LanCcBancaria SET Vl_Lancamento = %1 WHERE No_LanCcBancaria = %2")
                              .arg(DialetoSql::money(v))
                              .arg(adicionada));
    }
};

Conta& conta()
{
    static Conta c;
    return c;
}

std::map<std::string, uint64_t> resultado;

void BM_AtualizaSaldo(benchmark::State& state)
{
    Conta& c = conta();
    for (auto _ : state) {
        for (const Currency& v : {valor(0) + Currency::deInteiro(1), valor(0)}) {
            c.valorDaAdicionada(v);
            c.conta.AtualizaSaldo(dia(1), dia(1), false);
        }
    }
    resultado["nosso"] = c.saldos();
}

void BM_JanelaNaConta(benchmark::State& state)
{
    Conta& c = conta();
    for (auto _ : state) {
        for (const Currency& v : {valor(0) + Currency::deInteiro(1), valor(0)}) {
            c.valorDaAdicionada(v);
            c.janela();
        }
    }
    resultado["janela"] = c.saldos();
}

BENCHMARK(BM_AtualizaSaldo)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_JanelaNaConta)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    RelatorDeTempos relator;
    relator.executar(argc, argv);
    const bool concordam = resultado["nosso"] == resultado["janela"] && resultado["nosso"] != 0;
    if (!concordam)
        std::printf("The paths disagree on the balances\n");
    double razao = 0;
    if (relator.razao("BM_AtualizaSaldo", "BM_JanelaNaConta", razao))
        std::printf("AtualizaSaldo / JanelaNaConta = %.2f (%.1f ms for two rewrites; target: at most 5, under 0.3 s)\n",
                    razao, relator.tempos["BM_AtualizaSaldo"]);
    benchmark::Shutdown();
    return relator.status(concordam);
}
