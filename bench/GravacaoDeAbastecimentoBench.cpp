// Dispensings from the box's record to the database row: batches of 50 (5
// at the small size) made at a CBC04 box in memory and recorded by the pump
// manager's tick (read, nozzle lookup, insert, nozzle totaliser, stored
// counter, commit, pointer), beside plain inserts of the same rows with the
// same nozzle and counter updates, each batch in one transaction, on the
// engine the tests use (SQLite by default). Prints the milliseconds per
// dispensing of each and their ratio.
#include "BOAutomacaoBomba.h"
#include "BOEmpresaUsuaria.h"
#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "CicloAutomacao.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Data.h"
#include "LinhaRoteirizada.h"
#include "Recordset.h"
#include "RelogioFalso.h"
#include "SimuladorCBC04.h"
#include "VOSistema.h"

#include "Escala.h"
#include "PainelMudo.h"
#include "RelatorDeTempos.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

// A batch is one iteration of either benchmark, so main divides the measured time by this number.
// It also demands that many rows from the manager's first batch.
const int lote = Escala::de(50, 5);
// Estacao stores one nozzle per address, with codes 1 to 5 in this order. The manager benchmark
// walks the list with i % 5, so a change in its length must reach that modulus too.
const char* const enderecos[] = {"04", "05", "45", "85", "C5"};

// A station's database with company 1's five nozzles, their shift and the
// automation settings, through a system object of its own.
struct Estacao {
    // Declared before the system object and therefore destroyed after it: the database outlives
    // the object that connects to it.
    teste::BancoDeTeste banco;
    BOSistema sistema;

    Estacao()
    {
        banco.apontar(sistema.ObVO());
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        Catalogo::padrao().tornarAtual();
        sistema.AbrirConexao(QStringLiteral("Bench"));
        db::Connection& c = sistema.ObVO().ConnectionDb();
        CriadorBanco(Catalogo::padrao()).criar(c);
        // Registers go in before the rows that name them: product 10, person and employee 50, then
        // shift 7, then the nozzles. The plain path writes shift 7 into its rows as a literal, so
        // the two must stay equal.
        c.Execute(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco) "
                                 "VALUES (1, 10, 'GASOLINA', 5)"));
        c.Execute(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (50, 'FRENTISTA')"));
        c.Execute(QStringLiteral("INSERT INTO Funcionario (Cd_PessoaUsuaria, Cd_Funcionario) VALUES (1, 50)"));
        c.Execute(QStringLiteral("INSERT INTO Caixa (Cd_PessoaUsuaria, Cd_Caixa, Cd_Funcionario) VALUES (1, 7, 50)"));
        int codigo = 0;
        for (const char* endereco : enderecos)
            c.Execute(QStringLiteral("INSERT INTO Bomba (Cd_PessoaUsuaria, Cd_Bomba, De_EnderecoLogicoBico, Cd_Produto, "
                                     "Cd_AltPreco, Cd_Caixa, No_UltEncerrante, Nm_ComputadorBaixaAutomatica, "
                                     "No_TipoControleResponsabilidade) VALUES (1, %1, '%2', 10, 1, 7, 1000, 'CAIXA1', 2)")
                          .arg(++codigo)
                          .arg(QLatin1String(endereco)));
        // The computer name is this machine's own, taken at run time. The counter of 999 is only a
        // starting value, which the plain path overwrites with each row's No_Contador.
        c.Execute(QStringLiteral("INSERT INTO AutomacaoBomba (Cd_PessoaUsuaria, Cd_ModeloAutomacaoBombas, "
                                 "Nm_ComputadorAutomacao, No_ContadorAutomacaoBombas, "
                                 "Ic_GerarAbastecimentoDasDiferencasDeEncerrante) VALUES (1, 1, '%1', 999, 0)")
                      .arg(VOSistema::Nm_Computador()));
        sistema.FecharConexao(QStringLiteral("Bench"));
    }

    // Rows, amount and closing totalisers of the dispensings, in cents.
    QString resumo()
    {
        // Opens and closes the system's connection itself, so a caller that holds it open has to
        // close it first, as BM_InsercaoSimples does. With no rows COALESCE turns the sums into 0,
        // so the text is never empty once this has run.
        sistema.AbrirConexao(QStringLiteral("Bench"));
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT COUNT(*) AS n, COALESCE(SUM(Vl_Total), 0) AS total, "
                               "COALESCE(SUM(No_EncerranteFechamento), 0) AS enc "
                               "FROM Abastecimento"),
                &sistema.ObVO().ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        // The texts are compared for equality, so the floating-point totaliser sum is rounded to
        // whole hundredths: a sum of 1001.25 becomes 100125, without the noise of binary
        // fractions.
        const QString texto = QStringLiteral("%1 %2 %3")
                                  .arg(rs.valor(QStringLiteral("n")).paraLong())
                                  .arg(rs.valor(QStringLiteral("total")).paraCurrency().unidades())
                                  .arg(qRound64(rs.valor(QStringLiteral("enc")).paraDouble() * 100));
        sistema.FecharConexao(QStringLiteral("Bench"));
        return texto;
    }
};

// Built on the first call and kept until the program ends, so repeated calls of the benchmark
// share one clock.
RelogioFalso& relogio()
{
    static RelogioFalso r{Data::civil(QDate(2026, 12, 16), QTime(10, 0))};
    return r;
}

// The first batch each path wrote, to compare.
QString primeiroLoteDoCiclo;
// Both texts stay empty until their path finishes a first batch, which is how main notices a path
// that did not run or stopped early.
QString primeiroLoteSimples;
// The rows the manager stored, for the plain path to insert again.
struct Linha {
    // Date, price and total are held as text ready for the SQL statement, so the plain path spends
    // no measured time formatting them.
    QString endereco;
    QString termino;
    QString preco;
    QString total;
    double encerrante;
    int contador;
};
// Filled by the manager benchmark and read by the plain one, which inserts nothing while it is
// empty. The manager must therefore run first.
std::vector<Linha> linhasDoCiclo;

// QString::number ignores the locale, so the decimal mark is a point, as SQL needs: a price of 5
// gives "5.0000".
QString emSql(const Variant& dinheiro)
{
    return QString::number(dinheiro.paraCurrency().paraDouble(), 'f', 4);
}

void guardarLinhas(BOSistema& sistema)
{
    // The benchmark library may call a benchmark function more than once. Without this the rows of
    // an earlier call would pile up and the count checked in main would fail.
    linhasDoCiclo.clear();
    sistema.AbrirConexao(QStringLiteral("Bench"));
    db::Recordset rs;
    // In code order, so that the plain path's last update of each nozzle and of the counter comes
    // from the row with the highest code.
    rs.Open(QStringLiteral("SELECT * FROM Abastecimento ORDER BY Cd_Abastecimento"), &sistema.ObVO().ConnectionDb(),
            db::adOpenStatic, db::adLockReadOnly);
    for (; !rs.Eof(); rs.MoveNext())
        linhasDoCiclo.push_back({rs.valor(QStringLiteral("De_EnderecoLogicoBico")).paraString(),
                                 rs.valor(QStringLiteral("Dt_Termino")).paraData().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                 emSql(rs.valor(QStringLiteral("Vl_Preco"))),
                                 emSql(rs.valor(QStringLiteral("Vl_Total"))),
                                 rs.valor(QStringLiteral("No_EncerranteFechamento")).paraDouble(),
                                 rs.valor(QStringLiteral("No_Contador")).paraLong()});
    sistema.FecharConexao(QStringLiteral("Bench"));
}

void BM_CicloGravaAbastecimento(benchmark::State& state)
{
    relogio();
    // Every call gets a new station, so its first batch is the whole content of Abastecimento when
    // it is summarised.
    Estacao estacao;
    SimuladorCBC04 caixa;
    PainelMudo painel;
    CicloAutomacao ciclo(estacao.sistema, painel, QStringLiteral("HidraxBench"), QStringLiteral("Vexo Hidrax"));
    auto linha = std::make_unique<LinhaRoteirizada>();
    // The callback holds a reference to the box. The box is declared before the manager that takes
    // the line, and so is destroyed after it.
    linha->aoEscrever = [&caixa](const QByteArray& bytes) { return caixa.receber(bytes); };
    ciclo.IniciarAutomacao(std::move(linha));
    int feitos = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Making the dispensings is left out of the timing. The addresses rotate and the second
        // argument differs for each one: i = 7 goes to "45" with 107.
        for (int i = 0; i < lote; ++i)
            caixa.abastecer(QLatin1String(enderecos[i % 5]), 100 + i, relogio().agora());
        state.ResumeTiming();
        // One tick is allowed per dispensing. If the first batch's ticks stored fewer rows than
        // that, the row count in main would show it.
        for (int i = 0; i < lote; ++i)
            ciclo.TimerAutomacao_Timer();
        // SkipWithError does not leave the loop by itself, hence the break. An error in the first
        // batch also leaves its summary empty, so main reports a disagreement.
        if (!painel.erros.isEmpty()) {
            state.SkipWithError(painel.erros.front().toStdString().c_str());
            break;
        }
        // Only the first batch is compared, because the two benchmarks may run different numbers
        // of iterations and their tables then differ in size. Reading it back is not timed.
        if (feitos++ == 0) {
            state.PauseTiming();
            primeiroLoteDoCiclo = estacao.resumo();
            guardarLinhas(estacao.sistema);
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * lote);
}

// The same rows, the nozzle's totaliser and the stored counter written by
// plain statements, one transaction per dispensing as the manager commits.
void BM_InsercaoSimples(benchmark::State& state)
{
    Estacao estacao;
    BOSistema& sistema = estacao.sistema;
    sistema.AbrirConexao(QStringLiteral("Bench"));
    db::Connection& c = sistema.ObVO().ConnectionDb();
    // Runs on across batches, since the same rows are inserted again: with 50 rows the second
    // batch starts at code 51 instead of repeating 1.
    int chave = 0;
    int feitos = 0;
    for (auto _ : state) {
        for (const Linha& l : linhasDoCiclo) {
            c.BeginTrans();
            // Each arg call fills the lowest placeholders still left, so the order of the calls
            // matters: the code takes %1, the four texts %2 to %5, then the totaliser %6 and the
            // counter %7.
            c.Execute(QStringLiteral("INSERT INTO Abastecimento (Cd_PessoaUsuaria, Cd_Abastecimento, "
                                     "De_EnderecoLogicoBico, Dt_Termino, Vl_Preco, Vl_Total, Cd_Caixa, "
                                     "No_EncerranteFechamento, No_Contador, Tp_OrigemRegistro, No_TipoPagamento) "
                                     "VALUES (1, %1, '%2', '%3', %4, %5, 7, %6, %7, 1, 1)")
                          .arg(++chave)
                          .arg(l.endereco, l.termino, l.preco, l.total)
                          .arg(l.encerrante, 0, 'f', 2)
                          .arg(l.contador));
            c.Execute(QStringLiteral("UPDATE Bomba SET No_UltEncerrante = %1 WHERE Cd_PessoaUsuaria = 1 "
                                     "AND De_EnderecoLogicoBico = '%2'")
                          .arg(l.encerrante, 0, 'f', 2)
                          .arg(l.endereco));
            c.Execute(QStringLiteral("UPDATE AutomacaoBomba SET No_ContadorAutomacaoBombas = %1 "
                                     "WHERE Cd_PessoaUsuaria = 1")
                          .arg(l.contador));
            c.CommitTrans();
        }
        // The connection is closed around the summary, which opens it itself, and opened again for
        // the batches that follow. The pause keeps all of this out of the time.
        if (feitos++ == 0) {
            state.PauseTiming();
            sistema.FecharConexao(QStringLiteral("Bench"));
            primeiroLoteSimples = estacao.resumo();
            sistema.AbrirConexao(QStringLiteral("Bench"));
            state.ResumeTiming();
        }
    }
    sistema.FecharConexao(QStringLiteral("Bench"));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(linhasDoCiclo.size()));
}

// Benchmarks run in the order they are registered, and the second replays the rows left by the
// first. Swapping these lines would leave it nothing to insert.
BENCHMARK(BM_CicloGravaAbastecimento)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_InsercaoSimples)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    RelatorDeTempos relator;
    relator.executar(argc, argv);
    const bool concordam = !primeiroLoteDoCiclo.isEmpty() && primeiroLoteDoCiclo == primeiroLoteSimples
                           && linhasDoCiclo.size() == static_cast<size_t>(lote);
    if (!concordam)
        std::printf("The paths disagree on the first batch: manager \"%s\", plain \"%s\"\n",
                    qPrintable(primeiroLoteDoCiclo), qPrintable(primeiroLoteSimples));
    // The times are per batch: 100 ms for 50 dispensings prints 2.000. The count test avoids
    // adding an entry for a benchmark that did not run, and nome + 3 skips the "BM_" prefix.
    for (const char* nome : {"BM_CicloGravaAbastecimento", "BM_InsercaoSimples"})
        if (relator.tempos.count(nome))
            std::printf("%s: %.3f ms per dispensing\n", nome + 3, relator.tempos[nome] / lote);
    double razao = 0;
    if (relator.razao("BM_CicloGravaAbastecimento", "BM_InsercaoSimples", razao))
        std::printf("manager / plain inserts = %.2f (target: at most 10, each far inside the 1-second tick)\n", razao);
    benchmark::Shutdown();
    return relator.status(concordam);
}
