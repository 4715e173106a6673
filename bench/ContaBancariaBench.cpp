// One bank account at station scale: 1,000 entries after the last closed
// day (a month at about 33 a day, every third unreconciled; 90 at the small
// size) and an entry added on the month's first day, on the engine the tests
// use (VEXO_TEST_BD). Each iteration changes the added entry's amount and
// puts it back, rewriting the balances after both: DALConBan.AtualizaSaldo
// beside one hand-written UPDATE setting every balance of both segments from
// a window sum. Prints the ratio.
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Currency.h"
#include "DALConBan.h"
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

const int entradas = Escala::de(1000, 90);
const int dias = 30;
const int adicionada = 1;

QDateTime dia(int d)
{
    return Data::civil(QDate(2024, 3, d), QTime(0, 0));
}

Currency valor(int i)
{
    return Currency::deUnidades(((i % 13) * 100 + 7 - 300) * 100);
}

struct Conta {
    teste::BancoDeTeste banco;
    VOSistema sistema;
    VOEmpresaUsuaria empresa;
    DALConBan conta;

    Conta()
    {
        banco.apontar(sistema);
        empresa.setCd_PessoaUsuaria(1);
        empresa.Dt_UltimoFechamento = Data::civil(QDate(2024, 2, 29), QTime(0, 0));
        sistema.setObVOEmpresaUsuaria(&empresa);
        Catalogo::padrao().tornarAtual();
        sistema.AbrirConexao(QStringLiteral("Bench"));
        db::Connection& c = sistema.ConnectionDb();
        CriadorBanco(Catalogo::padrao()).criar(c);
        c.Execute(QStringLiteral("INSERT INTO ConBan (Cd_PessoaUsuaria, Cd_Banco, Cd_Agencia, Cd_Conta) "
                                 "VALUES (1, 341, 10, 500)"));
        QStringList linhas;
        for (int i = 0; i <= entradas; ++i) {
            // Entry 1 is the one added on the 1st; the others spread over the month.
            const int d = i == 0 ? 1 : 1 + i % dias;
            const bool conciliado = i % 3 != 0;
            linhas << QStringLiteral("(1, %1, 341, 10, 500, %2, %3, %4, 0, %5)")
                          .arg(i + adicionada)
                          .arg(conciliado ? 1 : 0)
                          .arg(DialetoSql::date(dia(d)),
                               conciliado ? DialetoSql::date(dia(d)) : QStringLiteral("NULL"),
                               DialetoSql::money(valor(i)));
            if (linhas.size() == 500 || i == entradas) {
                c.Execute(QStringLiteral("INSERT INTO LanCcBancaria (Cd_PessoaUsuaria, No_LanCcBancaria, Cd_Banco, "
                                         "Cd_Agencia, Cd_Conta, Ic_Conciliado, Dt_LanPrevisto, Dt_LanRealizado, "
                                         "Vl_Saldo, Vl_Lancamento) VALUES ")
                          + linhas.join(QStringLiteral(", ")));
                linhas.clear();
            }
        }
        conta.setObVOSistema(&sistema);
        conta.ObVO().Cd_PessoaUsuaria = 1;
        conta.ObVO().Cd_Banco = 341;
        conta.ObVO().Cd_Agencia = 10;
        conta.ObVO().Cd_Conta = 500;
    }

    void valorDaAdicionada(const Currency& v)
    {
        sistema.ConnectionDb().Execute(QStringLiteral("UPDATE LanCcBancaria SET Vl_Lancamento = %1 WHERE "
                                                      "No_LanCcBancaria = %2")
                                           .arg(DialetoSql::money(v))
                                           .arg(adicionada));
    }
    // Every balance in balance order, reconciled entries first, in one statement.
    void janela()
    {
        sistema.ConnectionDb().Execute(QStringLiteral(
            "UPDATE LanCcBancaria SET Vl_Saldo = w.s FROM (SELECT No_LanCcBancaria AS n, SUM(Vl_Lancamento) OVER ("
            "ORDER BY CASE WHEN Ic_Conciliado <> 0 THEN 0 ELSE 1 END, "
            "CASE WHEN Ic_Conciliado <> 0 THEN Dt_LanRealizado ELSE Dt_LanPrevisto END, Vl_Lancamento DESC, "
            "No_LanCcBancaria ROWS UNBOUNDED PRECEDING) AS s FROM LanCcBancaria WHERE Cd_PessoaUsuaria = 1 "
            "AND Cd_Banco = 341 AND Cd_Agencia = 10 AND Cd_Conta = 500) AS w "
            "WHERE LanCcBancaria.Cd_PessoaUsuaria = 1 AND LanCcBancaria.No_LanCcBancaria = w.n"));
    }
    // The balances themselves, entry by entry, folded into one number.
    uint64_t saldos()
    {
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT No_LanCcBancaria, Vl_Saldo FROM LanCcBancaria ORDER BY No_LanCcBancaria"),
                &sistema.ConnectionDb(), db::adOpenStatic, db::adLockReadOnly);
        uint64_t soma = 0;
        for (; !rs.Eof(); rs.MoveNext())
            soma = soma * 31 + static_cast<uint64_t>(rs.valor(QStringLiteral("Vl_Saldo")).paraCurrency().unidades());
        return soma;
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
