// Two writes through their business objects on the engine the tests use
// (VEXO_TEST_BD), each beside plain statements writing the same rows:
// - a bank entry on a month of one account (1,000 entries, 90 at the small
//   size): BOLanCcBancaria.Incluir and then Excluir, each with the account's
//   recompute inside its transaction, beside an INSERT and a DELETE each
//   followed by one window-sum UPDATE of the balances, in a transaction each;
// - a commitment of 100 items (10 at the small size) saved item by item as
//   its screen does, one transaction per item (header, item, CalcularValores,
//   header again), then deleted; beside one header INSERT, per item an
//   INSERT and one UPDATE of the total from a SUM, then the two DELETEs.
// Prints the two ratios.
#include "BOEmpenho.h"
#include "BOItemEmpenho.h"
#include "BOLanCcBancaria.h"
#include "Connection.h"
#include "ContaDeBancada.h"
#include "Currency.h"
#include "DialetoSql.h"
#include "Recordset.h"
#include "VOSistema.h"

#include "Escala.h"
#include "RelatorDeTempos.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

const int entradas = Escala::de(1000, 90);
const int itens = Escala::de(100, 10);
// Past every entry of the month, as the sequencer numbers the objects' one.
const int numeroDoNovo = 1000000;

struct Posto : ContaDeBancada {
    Posto() : ContaDeBancada(entradas)
    {
        janela();
        db::Connection& c = conexao();
        c.Execute(QStringLiteral("DELETE FROM SequenciadorGeral WHERE Nm_Atributo = 'No_LanCcBancaria'"));
        c.Execute(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES "
                                 "('No_LanCcBancaria', %1)")
                      .arg(numeroDoNovo));
        c.Execute(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (40, 'AUTO VIACAO')"));
        c.Execute(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente) VALUES (1, 40)"));
        c.Execute(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco) "
                                 "VALUES (1, 10, 'GASOLINA', 5)"));
    }

    template <class F> void emTransacao(F passos)
    {
        const QString rotulo = QStringLiteral("Bench");
        sistema.ObVO().IniciarTransacao(rotulo);
        passos();
        sistema.ObVO().GravarTransacao(rotulo);
    }

    QString lerTexto(const QString& sql) const
    {
        db::Recordset rs;
        rs.Open(sql, &conexao(), db::adOpenStatic, db::adLockReadOnly);
        return rs.Eof() ? QString() : rs.valor(QStringLiteral("v")).paraCurrency().paraTextoSql();
    }
    QString totalGravado() const
    {
        return lerTexto(QStringLiteral("SELECT Vl_Total AS v FROM Empenho WHERE Id_Empenho = 'E-1'"));
    }
};

Posto& posto()
{
    static Posto p;
    return p;
}

// The new entry: reconciled mid-month, so the recompute walks half the
// account.
const QDateTime diaDoNovo = ContaDeBancada::dia(15);
const Currency valorDoNovo = Currency::deInteiro(12);

// Item n's quantity and unit price: whole units at a price in cents, so
// both paths' rounding agree.
Currency quantidade(int n)
{
    return Currency::deInteiro(1 + n % 5);
}

Currency unitario(int n)
{
    return Currency::deUnidades((235 + n) * 100);
}

std::map<std::string, uint64_t> saldos;
std::map<std::string, QString> totais;

void BM_LancamentoPelosObjetos(benchmark::State& state)
{
    Posto& p = posto();
    for (auto _ : state) {
        BOLanCcBancaria l;
        l.setObBOSistema(&p.sistema);
        VOLanCcBancaria& vo = l.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Banco = 341;
        vo.Cd_Agencia = 10;
        vo.Cd_Conta = 500;
        vo.Cd_TipoLanCCBancaria = 3;
        vo.Id_Lancamento = QStringLiteral("B1");
        vo.Ic_Conciliado = true;
        vo.Dt_LanPrevisto = vo.Dt_LanRealizado = diaDoNovo;
        vo.Vl_Lancamento = valorDoNovo;
        l.Incluir();
        saldos["objetos"] = p.saldos();
        l.Excluir();
    }
    saldos["objetos depois"] = p.saldos();
}

void BM_LancamentoPlano(benchmark::State& state)
{
    Posto& p = posto();
    for (auto _ : state) {
        p.emTransacao([&] {
            p.conexao().Execute(QStringLiteral("INSERT INTO LanCcBancaria (Cd_PessoaUsuaria, No_LanCcBancaria, "
                                               "Cd_Banco, Cd_Agencia, Cd_Conta, Cd_TipoLanCCBancaria, Id_Lancamento, "
                                               "Ic_Conciliado, Dt_LanPrevisto, Dt_LanRealizado, Vl_Saldo, "
                                               "Vl_Lancamento) VALUES (1, %1, 341, 10, 500, 3, 'B1', %2, %3, %3, 0, %4)")
                                    .arg(numeroDoNovo + 1)
                                    .arg(DialetoSql::boolean(true), DialetoSql::date(diaDoNovo),
                                         DialetoSql::money(valorDoNovo)));
            p.janela();
        });
        saldos["plano"] = p.saldos();
        p.emTransacao([&] {
            p.conexao().Execute(
                QStringLiteral("DELETE FROM LanCcBancaria WHERE Cd_PessoaUsuaria = 1 AND No_LanCcBancaria = %1")
                    .arg(numeroDoNovo + 1));
            p.janela();
        });
    }
    saldos["plano depois"] = p.saldos();
}

void BM_EmpenhoPelosObjetos(benchmark::State& state)
{
    Posto& p = posto();
    for (auto _ : state) {
        BOEmpenho empenho;
        BOItemEmpenho item;
        empenho.setObBOSistema(&p.sistema);
        item.setObBOSistema(&p.sistema);
        VOEmpenho& cabecalho = empenho.ObVO();
        cabecalho.Cd_PessoaUsuaria = 1;
        cabecalho.Cd_Cliente = 40;
        cabecalho.Id_Empenho = QStringLiteral("E-1");
        cabecalho.Dt_Emissao = ContaDeBancada::dia(5);
        cabecalho.No_Situacao = 1;
        for (int n = 1; n <= itens; ++n) {
            p.emTransacao([&] {
                empenho.Salvar();
                VOItemEmpenho& vo = item.ObVO();
                vo.Cd_PessoaUsuaria = 1;
                vo.Cd_Cliente = 40;
                vo.Id_Empenho = cabecalho.Id_Empenho;
                vo.No_Item = static_cast<uint8_t>(n);
                vo.Cd_Produto = 10;
                vo.Qt_Unidade = quantidade(n);
                vo.Vl_Unitario = unitario(n);
                item.Incluir();
                empenho.CalcularValores();
                empenho.Salvar();
            });
        }
        totais["objetos"] = p.totalGravado();
        p.emTransacao([&] { empenho.Excluir(); });
    }
}

void BM_EmpenhoPlano(benchmark::State& state)
{
    Posto& p = posto();
    const QString chave = QStringLiteral("Cd_PessoaUsuaria = 1 AND Cd_Cliente = 40 AND Id_Empenho = 'E-1'");
    for (auto _ : state) {
        db::Connection& c = p.conexao();
        c.Execute(QStringLiteral("INSERT INTO Empenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho, Dt_Emissao, "
                                 "Vl_Total, No_Situacao) VALUES (1, 40, 'E-1', %1, 0, 1)")
                      .arg(DialetoSql::date(ContaDeBancada::dia(5))));
        for (int n = 1; n <= itens; ++n) {
            p.emTransacao([&] {
                c.Execute(QStringLiteral("INSERT INTO ItemEmpenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho, "
                                         "No_Item, Cd_Produto, Qt_Unidade, Vl_Unitario) VALUES (1, 40, 'E-1', %1, "
                                         "10, %2, %3)")
                              .arg(n)
                              .arg(DialetoSql::money(quantidade(n)), DialetoSql::money(unitario(n))));
                c.Execute(QStringLiteral("UPDATE Empenho SET Vl_Total = (SELECT SUM(ROUND(CAST(Qt_Unidade * "
                                         "Vl_Unitario AS NUMERIC), 2)) FROM ItemEmpenho WHERE %1) WHERE %1")
                              .arg(chave));
            });
        }
        totais["plano"] = p.totalGravado();
        p.emTransacao([&] {
            c.Execute(QStringLiteral("DELETE FROM ItemEmpenho WHERE %1").arg(chave));
            c.Execute(QStringLiteral("DELETE FROM Empenho WHERE %1").arg(chave));
        });
    }
}

// Timed by the clock on the wall: the server's work is not this process's CPU.
BENCHMARK(BM_LancamentoPelosObjetos)->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(Escala::medir);
BENCHMARK(BM_LancamentoPlano)->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(Escala::medir);
BENCHMARK(BM_EmpenhoPelosObjetos)->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(Escala::medir);
BENCHMARK(BM_EmpenhoPlano)->Unit(benchmark::kMillisecond)->UseRealTime()->Apply(Escala::medir);

void imprimirRazao(const RelatorDeTempos& relator, const char* nosso, const char* base, const char* oQue)
{
    double razao = 0;
    if (relator.razao(nosso, base, razao))
        std::printf("%s / %s = %.2f (%.1f ms for %s; target: at most 5)\n", nosso, base, razao,
                    relator.tempos.at(nosso), oQue);
}

}  // namespace

int main(int argc, char** argv)
{
    RelatorDeTempos relator;
    relator.executar(argc, argv);
    const bool lancamentos = saldos["objetos"] == saldos["plano"] && saldos["objetos"] != 0
                             && saldos["objetos depois"] == saldos["plano depois"];
    const bool empenhos = totais["objetos"] == totais["plano"] && !totais["objetos"].isEmpty();
    if (!lancamentos)
        std::printf("The paths disagree on the balances\n");
    if (!empenhos)
        std::printf("The paths disagree on the commitment's total: %s and %s\n",
                    qPrintable(totais["objetos"]), qPrintable(totais["plano"]));
    imprimirRazao(relator, "BM_LancamentoPelosObjetos", "BM_LancamentoPlano", "an entry added and deleted");
    imprimirRazao(relator, "BM_EmpenhoPelosObjetos", "BM_EmpenhoPlano", "a commitment's items saved and deleted");
    benchmark::Shutdown();
    return relator.status(lancamentos && empenhos);
}
