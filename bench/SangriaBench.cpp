// A cash withdrawal of Qt_MaximaRecebimentoPorSangria = 500 receipts (20 at
// the small size) of one shift, without the printer, on the engine the tests
// use (VEXO_TEST_BD): the receipts read as the screen's tick-all reads them,
// then every stamp written through the receipt's rules in one transaction and
// one batch, beside the same stamps by plain updates in one transaction.
// Prints the ratio of the two.
#include "../business/tests/db/TiposDeRecebimento.h"

#include "BOEmpresaUsuaria.h"
#include "BORecebimento.h"
#include "BORecebimentos.h"
#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "DALModulo.h"
#include "Data.h"
#include "LoteDeGravacao.h"
#include "Recordset.h"
#include "TransacaoAberta.h"
#include "VOEmpresaUsuaria.h"
#include "VORecebimento.h"
#include "VOSistema.h"

#include "Escala.h"
#include "RelatorDeTempos.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

const int quantidade = Escala::de(500, 20);
// Written to `Cd_Caixa` of the receipts.
const int32_t turno = 4;
const int32_t cheque = 2;

// The database both benchmarks share, filled once with receipts 1 to `quantidade`, none of them
// withdrawn yet (`No_Sangria` 0). `banco` is declared before `sistema`, so it is destroyed after
// it.
struct Banco {
    teste::BancoDeTeste banco;
    BOSistema sistema;

    Banco()
    {
        banco.apontar(sistema.ObVO());
        sistema.ObVO().Cd_PessoaUsuaria = 1;
        sistema.ObVO().Qt_MaximaRecebimentoPorSangria = static_cast<int16_t>(quantidade);
        // The catalogue is made current before the connection opens and the tables are created
        // from it.
        Catalogo::padrao().tornarAtual();
        sistema.AbrirConexao(QStringLiteral("Bench"));
        db::Connection& c = sistema.ObVO().ConnectionDb();
        CriadorBanco(Catalogo::padrao()).criar(c);
        auto empresa = std::make_shared<BOEmpresaUsuaria>();
        empresa->setObBOSistema(&sistema);
        empresa->ObVO().setCd_PessoaUsuaria(1);
        empresa->Consultar();
        sistema.setObBOEmpresaUsuaria(empresa);
        // The type row goes in before the receipts that carry its code.
        recebimentos::gravarTipo(sistema, cheque, QStringLiteral("CHEQUE"));
        const QString dia = DALModulo::DateSemHoraToSql(Data::civil(QDate(2026, 12, 17)));
        // One transaction around the inserts spares a commit for each row.
        c.BeginTrans();
        for (int n = 1; n <= quantidade; ++n)
            c.Execute(QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_Caixa, "
                                     "Cd_TipoRecebimento, Tp_DocDebito, No_DocDebito, No_Sangria, Vl_Recebimento, "
                                     "Vl_Amortizacao, Dt_Recebimento, Dt_Lancamento) "
                                     "VALUES (1, %1, %2, %3, 10, 0, 0, 30, 30, %4, %4)")
                          .arg(n)
                          .arg(turno)
                          .arg(cheque)
                          .arg(dia));
        c.CommitTrans();
    }

    // Puts the receipts back to unstamped, as each iteration must start; without it the plain
    // updates, which ask for `No_Sangria = 0`, would match nothing from the second iteration on.
    void devolverAGaveta() { sistema.ObVO().ConnectionDb().Execute(QStringLiteral("UPDATE Recebimento SET No_Sangria = 0")); }
    int64_t carimbados(int32_t sangria)
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT COUNT(*) FROM Recebimento WHERE No_Sangria = %1").arg(sangria),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        return rs.Fields(0).Value().paraLong();
    }
};

Banco& banco()
{
    // Built on the first call, which both benchmarks make before their timed loop, so filling the
    // database is not measured.
    static Banco b;
    return b;
}

// Receipts found stamped after each benchmark's loop, compared in `main`.
std::map<std::string, int64_t> resultado;

// The tick-all reads the receipts at once and each tick moves its receipt
// into the withdrawal's collection; the save stamps them all, each under the
// receipt's rules.
void BM_SangriaPelosRecebimentos(benchmark::State& state)
{
    Banco& b = banco();
    QList<int32_t> numeros;
    for (int n = 1; n <= quantidade; ++n)
        numeros.append(n);
    for (auto _ : state) {
        state.PauseTiming();
        b.devolverAGaveta();
        state.ResumeTiming();
        // Built inside the timed part, so the reading counts as well as the stamping.
        BORecebimentos lidos;
        lidos.setObBOSistema(&b.sistema);
        lidos.ConsultarRecebimentos(numeros);
        BORecebimentos marcados;
        marcados.setObBOSistema(&b.sistema);
        for (auto& [chave, r] : lidos) {
            // The two paths stamp different numbers, 101 here and 202 in the plain updates, so
            // neither count can take in the other's rows. The same receipt object goes into the
            // second collection, already carrying its number.
            r->ObVO().No_Sangria = 101;
            marcados.AdicionarRecebimento(r, chave);
        }
        // Declared outside the block below, so the batch is destroyed while the transaction is
        // still open, and only then does `gravar` run.
        TransacaoAberta transacao(b.sistema.ObVO(), QStringLiteral("cmdGravarFechar_Click"));
        {
            LoteDeGravacao lote(b.sistema);
            for (auto& [chave, recebimento] : marcados)
                recebimento->Sangrar();
        }
        transacao.gravar();
    }
    resultado["recebimentos"] = b.carimbados(101);
}

void BM_UpdatesSimples(benchmark::State& state)
{
    Banco& b = banco();
    db::Connection& c = b.sistema.ObVO().ConnectionDb();
    for (auto _ : state) {
        state.PauseTiming();
        b.devolverAGaveta();
        state.ResumeTiming();
        c.BeginTrans();
        // One statement per receipt, 500 at the full size, each on the same connection the other
        // path uses.
        for (int n = 1; n <= quantidade; ++n)
            c.Execute(QStringLiteral("UPDATE Recebimento SET No_Sangria = 202 WHERE Cd_PessoaUsuaria = 1 AND "
                                     "No_Recebimento = %1 AND No_Sangria = 0")
                          .arg(n));
        c.CommitTrans();
    }
    resultado["updates"] = b.carimbados(202);
}

BENCHMARK(BM_SangriaPelosRecebimentos)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_UpdatesSimples)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    RelatorDeTempos relator;
    relator.executar(argc, argv);
    // `operator[]` gives 0 for a benchmark that did not run, so a command line that selects only
    // one of them ends as a disagreement.
    const bool concordam = resultado["recebimentos"] == quantidade && resultado["updates"] == quantidade;
    if (!concordam)
        std::printf("The paths disagree on the receipts stamped\n");
    double razao = 0;
    // Withdrawals at 40 ms beside updates at 10 ms would print 4.00, within the target; nothing is
    // printed when `razao` returns false.
    if (relator.razao("BM_SangriaPelosRecebimentos", "BM_UpdatesSimples", razao))
        std::printf("withdrawal through the receipts / plain updates = %.2f (target: at most 5)\n", razao);
    benchmark::Shutdown();
    // The exit status takes in whether both paths stamped every receipt, so a fast run with wrong
    // rows does not pass on its times alone.
    return relator.status(concordam);
}
