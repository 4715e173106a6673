// A month at station scale (3,000 entries, about 100 a day; 300 at the
// small size) in the cash book and in one person's account, on the engine
// the tests use (VEXO_TEST_BD): (a) the recompute after the month's first
// entry changed, DALCaixaGeral.AtualizaSaldo and DALLanCcPessoa.Alterar,
// each beside one hand-written UPDATE setting every balance from a window
// sum; (b) the month's cash-book balances as a user reads them
// (SaldoAnterior of the 1st and rsLancamentos of each day) beside one
// window SELECT. Prints each ratio.
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Currency.h"
#include "DALCaixaGeral.h"
#include "DALLanCcPessoa.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include "Escala.h"
#include "RelatorDeTempos.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

// Both sizes are multiples of dias, so every day gets the same number of entries: 100 at full
// size, 10 at the small one.
const int entradas = Escala::de(3000, 300);
const int dias = 30;

QDateTime dia(int d)
{
    return Data::civil(QDate(2024, 3, d), QTime(0, 0));
}

// Amounts repeat every 13 entries and have both signs: remainders 0 to 2 give -29300, -19300 and
// -9300 units, remainder 3 gives 700 and remainder 12 gives 90700. None is zero, so each entry
// moves the running balance.
Currency valor(int i)
{
    return Currency::deUnidades(((i % 13) * 100 + 7 - 300) * 100);
}

// Sends the rows in multi-row statements: inicio is the INSERT up to VALUES, linha one row with %1
// for the number, %2 for the date and %3 for the amount.
void inserir(db::Connection& c, const QString& inicio, const QString& linha)
{
    QStringList linhas;
    for (int i = 0; i < entradas; ++i) {
        // Days rotate while numbers climb, so 1 March holds entries 1, 31, 61 and so on. Number
        // order is therefore not book order, and a running balance has to sort by date first, then
        // number.
        linhas << linha.arg(i + 1).arg(DialetoSql::date(dia(1 + i % dias)), DialetoSql::money(valor(i)));
        // The second condition flushes the last batch even when it is short: 3,000 entries make
        // six statements, 300 make a single one.
        if (linhas.size() == 500 || i == entradas - 1) {
            c.Execute(inicio + linhas.join(QStringLiteral(", ")));
            linhas.clear();
        }
    }
}

// The data objects are handed the address of sistema, so they are declared after it and destroyed
// before it. For the same reason the struct is used in place and not copied.
struct Banco {
    teste::BancoDeTeste banco;
    VOSistema sistema;
    VOEmpresaUsuaria empresa;
    DALCaixaGeral caixa;
    DALLanCcPessoa pessoa;

    Banco()
    {
        // The connection settings must be in place before AbrirConexao, and the tables must exist
        // before the inserts below.
        banco.apontar(sistema);
        empresa.setCd_PessoaUsuaria(1);
        sistema.setObVOEmpresaUsuaria(&empresa);
        Catalogo::padrao().tornarAtual();
        sistema.AbrirConexao(QStringLiteral("Bench"));
        db::Connection& c = sistema.ConnectionDb();
        CriadorBanco(Catalogo::padrao()).criar(c);
        c.Execute(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (10, 'CLIENTE')"));
        // Vl_Saldo is not among the inserted columns here or in the account below, so stored
        // balances mean something only after a recompute has run.
        inserir(c, QStringLiteral("INSERT INTO LanCaixaGeral (Cd_PessoaUsuaria, No_LancamentoCaixaGeral, "
                                  "Dt_Lancamento, Vl_Lancamento) VALUES "),
                QStringLiteral("(1, %1, %2, %3)"));
        inserir(c, QStringLiteral("INSERT INTO LanCCPessoa (Cd_Pessoa, No_LancamentoCcPessoa, Dt_Lancamento, "
                                  "Vl_Lancamento) VALUES "),
                QStringLiteral("(10, %1, %2, %3)"));
        caixa.setObVOSistema(&sistema);
        caixa.ObVO().Cd_PessoaUsuaria = 1;
        pessoa.setObVOSistema(&sistema);
        // These keys pick entry 1 of person 10, the first in date and number order, so a change to
        // it affects every later balance. The benchmark then only has to set the amount before
        // calling Alterar.
        pessoa.ObVO().setCd_Pessoa(10);
        pessoa.ObVO().Dt_Lancamento = dia(1);
        pessoa.ObVO().No_LancamentoCcPessoa = 1;
    }

    // The first entry's amount, set without any recompute.
    void primeiroValor(const QString& tabela, const QString& numero, const Currency& v)
    {
        sistema.ConnectionDb().Execute(
            QStringLiteral("UPDATE %1 SET Vl_Lancamento = %2 WHERE %3 = 1").arg(tabela, DialetoSql::money(v), numero));
    }
    // Every balance of the book from a window sum, in one statement.
    void janela(const QString& tabela, const QString& dono, const QString& numero)
    {
        // The running sum follows date, then number. Numbers are unique, so no two rows tie and
        // each gets its own total: entry 1 gives -29300 units, and entry 31, next on the same day
        // with 10700, gives -18600. The owner filter stands both inside and outside the subquery;
        // outside it is prefixed with the table name, so dono must be one plain comparison that
        // begins with its column.
        sistema.ConnectionDb().Execute(
            QStringLiteral("UPDATE %1 SET Vl_Saldo = w.s FROM (SELECT Dt_Lancamento AS d, %3 AS n, SUM(Vl_Lancamento) "
                           "OVER (ORDER BY Dt_Lancamento, %3) AS s FROM %1 WHERE %2) AS w "
                           "WHERE %1.%3 = w.n AND %1.Dt_Lancamento = w.d AND %1.%2")
                .arg(tabela, dono, numero));
    }
    // Reduces a whole table to one integer, so two recomputes can be compared exactly, without
    // rounding.
    int64_t somaDosSaldos(const QString& tabela)
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT SUM(Vl_Saldo) AS S FROM %1").arg(tabela), &sistema.ConnectionDb(),
                db::adOpenStatic, db::adLockReadOnly);
        return rs.Fields(0).Value().paraCurrency().unidades();
    }
};

Banco& banco()
{
    // Built on the first call and shared by all the benchmarks, which call this before their timed
    // loop, so creating and filling the database is not measured.
    static Banco b;
    return b;
}

std::map<std::string, int64_t> resultado;
const QString caixaGeral = QStringLiteral("LanCaixaGeral");
const QString contaPessoa = QStringLiteral("LanCCPessoa");

// Each iteration changes the first amount and puts it back, recomputing after both.
void BM_AtualizaSaldo(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state) {
        // The original amount comes last, so each iteration leaves the data as it was inserted.
        // The other path then starts from the same amounts, and the sums taken after the loops can
        // be compared.
        for (const Currency& v : {valor(0) + Currency::deInteiro(1), valor(0)}) {
            b.primeiroValor(caixaGeral, QStringLiteral("No_LancamentoCaixaGeral"), v);
            // Starts from zero again for each recompute, so nothing carries over from the call
            // before.
            int16_t tentativa = 0;
            b.caixa.AtualizaSaldo(dia(1), v, tentativa);
        }
    }
    resultado["caixa"] = b.somaDosSaldos(caixaGeral);
}

void BM_JanelaNoCaixa(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state) {
        for (const Currency& v : {valor(0) + Currency::deInteiro(1), valor(0)}) {
            b.primeiroValor(caixaGeral, QStringLiteral("No_LancamentoCaixaGeral"), v);
            b.janela(caixaGeral, QStringLiteral("Cd_PessoaUsuaria = 1"), QStringLiteral("No_LancamentoCaixaGeral"));
        }
    }
    resultado["caixaJanela"] = b.somaDosSaldos(caixaGeral);
}

void BM_AlterarPrimeiroDaPessoa(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state) {
        for (const Currency& v : {valor(0) + Currency::deInteiro(1), valor(0)}) {
            // Alterar covers both the new amount and the recompute, so there is no primeiroValor
            // here; the window path needs two statements for the same work.
            b.pessoa.ObVO().Vl_Lancamento = v;
            b.pessoa.Alterar();
        }
    }
    resultado["pessoa"] = b.somaDosSaldos(contaPessoa);
}

void BM_JanelaNaPessoa(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state) {
        for (const Currency& v : {valor(0) + Currency::deInteiro(1), valor(0)}) {
            b.primeiroValor(contaPessoa, QStringLiteral("No_LancamentoCcPessoa"), v);
            b.janela(contaPessoa, QStringLiteral("Cd_Pessoa = 10"), QStringLiteral("No_LancamentoCcPessoa"));
        }
    }
    resultado["pessoaJanela"] = b.somaDosSaldos(contaPessoa);
}

// The month's balances as the cash screen reads them: the balance before the
// 1st, then each day's entries.
void BM_SaldosDoMes(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state) {
        // The entries begin on the 1st, so the balance before it has to be zero for this total to
        // match the window query, which adds up row balances only.
        int64_t soma = b.caixa.SaldoAnterior(dia(1)).unidades();
        for (int d = 1; d <= dias; ++d)
            for (db::Recordset rs = b.caixa.rsLancamentos(dia(d)); !rs.Eof(); rs.MoveNext())
                soma += rs.valor(QStringLiteral("Vl_Saldo")).paraCurrency().unidades();
        resultado["leitura"] = soma;
    }
}

void BM_JanelaLida(benchmark::State& state)
{
    Banco& b = banco();
    // Works from the amounts and ignores the stored Vl_Saldo, which makes it an independent check
    // on the balances the other path reads.
    const QString sql = QStringLiteral("SELECT SUM(Vl_Lancamento) OVER (ORDER BY Dt_Lancamento, No_LancamentoCaixaGeral) "
                                       "AS S FROM LanCaixaGeral WHERE Cd_PessoaUsuaria = 1 "
                                       "ORDER BY Dt_Lancamento, No_LancamentoCaixaGeral");
    for (auto _ : state) {
        db::Recordset rs;
        rs.Open(sql, &b.sistema.ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        int64_t soma = 0;
        for (; !rs.Eof(); rs.MoveNext())
            soma += rs.valor(QStringLiteral("S")).paraCurrency().unidades();
        resultado["leituraJanela"] = soma;
    }
}

// Benchmarks run in the order they are registered. The recomputes must stay ahead of
// BM_SaldosDoMes, which reads the balances they store.
BENCHMARK(BM_AtualizaSaldo)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_JanelaNoCaixa)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_AlterarPrimeiroDaPessoa)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_JanelaNaPessoa)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_SaldosDoMes)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_JanelaLida)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    RelatorDeTempos relator;
    relator.executar(argc, argv);
    // A key that was never written reads as 0, and two missing results would compare equal.
    // Requiring a nonzero cash sum makes the check fail when the cash recompute did not run, for
    // instance under a filter.
    const bool concordam = resultado["caixa"] == resultado["caixaJanela"] && resultado["caixa"] != 0
                           && resultado["pessoa"] == resultado["pessoaJanela"]
                           && resultado["leitura"] == resultado["leituraJanela"];
    if (!concordam)
        std::printf("The paths disagree on the balances\n");
    // The names must match the registered benchmark functions exactly, since they are the keys for
    // looking up times. The targets are only printed as text; this loop compares nothing with
    // them.
    const struct {
        const char* nosso;
        const char* base;
        const char* alvo;
    } pares[] = {{"BM_AtualizaSaldo", "BM_JanelaNoCaixa", "at most 5, under 0.5 s"},
                 {"BM_AlterarPrimeiroDaPessoa", "BM_JanelaNaPessoa", "at most 5, under 0.5 s"},
                 {"BM_SaldosDoMes", "BM_JanelaLida", "at most 3"}};
    for (const auto& p : pares) {
        double razao = 0;
        // A pair without a ratio is skipped. The + 3 drops the "BM_" prefix, so "BM_JanelaLida"
        // prints as "JanelaLida".
        if (relator.razao(p.nosso, p.base, razao))
            std::printf("%s / %s = %.2f (%.1f ms; target: %s)\n", p.nosso + 3, p.base + 3, razao,
                        relator.tempos[p.nosso], p.alvo);
    }
    benchmark::Shutdown();
    return relator.status(concordam);
}
