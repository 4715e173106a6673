// A commitment of 200 items, one of each of 200 products the customer has at
// a fixed price, on the engine the tests use (VEXO_TEST_BD): its last item
// concluded through the commitment screen (the special price found equal,
// header, item and new total in one transaction, the header and grid
// reloaded), beside the same business-object calls made plainly. The item
// is taken out again before each run. Prints both in ms and their ratio;
// both must leave the stored total equal to the stored items.
#include "BOCondEspecialPreco.h"
#include "BOEmpenho.h"
#include "BOEmpresaUsuaria.h"
#include "BOItemEmpenho.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Empenho.h"
#include "Recordset.h"
#include "TextBox.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"
#include "cihGerenciamentoFormulario.h"

#include "Escala.h"
#include "PlataformaSemTela.h"
#include "RelatorDeTempos.h"
#include "TelaDeBancada.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

// Two benchmarks share one lazily built fixture, which holds the database, the system object and
// the open screen. Each iteration first puts the data back to 199 items with timing paused, then
// adds item 200 by its own path. After its loop, each benchmark checks the stored data and leaves
// a flag in a shared map. The main function destroys the fixture, prints the ratio and turns the
// two flags into the exit status.
const int rodadas = Escala::de(20, 2);
constexpr int Itens = 200;

struct Bancada : TelaDeBancada<Empenho> {
    Bancada()
    {
        sistema.AbrirConexao(QStringLiteral("Bench"));
        db::Connection& c = conexao();
        CriadorBanco(Catalogo::padrao()).criar(c);
        c.Execute(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (40, 'AUTO VIACAO')"));
        c.Execute(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente) VALUES (1, 40)"));
        c.Execute(QStringLiteral("INSERT INTO Empenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho, Dt_Emissao, Vl_Total, "
                                 "No_Situacao) VALUES (1, 40, 'E1', '2025-01-01', 0, 1)"));
        // Each %1 is replaced by p, so product, special price and item share one number. The list
        // price is 5 and the special price 4, the value both paths later give the item.
        for (int p = 1; p <= Itens; ++p) {
            c.Execute(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco) VALUES "
                                     "(1, %1, 'PRODUTO %1', 5)")
                          .arg(p));
            c.Execute(QStringLiteral("INSERT INTO CondEspecialPreco (Cd_PessoaUsuaria, Cd_Cliente, Cd_Produto, "
                                     "Tp_Condicao, Vl_Alteracao) VALUES (1, 40, %1, 30, 4)")
                          .arg(p));
            // Product 200 gets its price condition but no item, because that item is what each run
            // adds.
            if (p < Itens)
                c.Execute(QStringLiteral("INSERT INTO ItemEmpenho (Cd_PessoaUsuaria, Cd_Cliente, Id_Empenho, No_Item, "
                                         "Cd_Produto, Qt_Unidade, Vl_Unitario) VALUES (1, 40, 'E1', %1, %1, 2, 4)")
                              .arg(p));
        }
        // 199 items of 2 units at 4 make 199 * 8 = 1592. No WHERE is needed, as E1 is the only
        // commitment in this database.
        c.Execute(QStringLiteral("UPDATE Empenho SET Vl_Total = %1").arg((Itens - 1) * 8));
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        sistema.ObBOEmpresaUsuaria().Consultar(false);
        sistema.FecharConexao(QStringLiteral("Bench"));
        abrirTela({"FlcClienteCom_I"});
    }
    db::Connection& conexao() { return sistema.ObVO().ConnectionDb(); }

    // The last item taken out and the total put back, as before the run.
    void semOUltimo()
    {
        sistema.AbrirConexao(QStringLiteral("Bench"));
        conexao().Execute(QStringLiteral("DELETE FROM ItemEmpenho WHERE No_Item = %1").arg(Itens));
        conexao().Execute(QStringLiteral("UPDATE Empenho SET Vl_Total = %1").arg((Itens - 1) * 8));
        sistema.FecharConexao(QStringLiteral("Bench"));
    }
    // The commitment being altered, searched as its search button does.
    void alterandoE1()
    {
        // Going through 0 first makes every run enter 2 from the same value, whatever the previous
        // run left.
        tela->ObcihGerenciamentoFormulario()->setNo_Andamento(0);
        tela->ObcihGerenciamentoFormulario()->setNo_Andamento(2);
        tela->controle<TextBox>("Id_Empenho")->setText(QStringLiteral("E1"));
        tela->controle<TextBox>("Cd_Cliente")->setText(QStringLiteral("40"));
        tela->cmdBuscarDadosPersistidos_Click();
    }
    // Whether the stored total is the stored items' with the last one in.
    bool totalDosItens()
    {
        sistema.AbrirConexao(QStringLiteral("Bench"));
        db::Recordset rs;
        rs.Open(QStringLiteral("SELECT E.Vl_Total, (SELECT SUM(Qt_Unidade * Vl_Unitario) FROM ItemEmpenho) AS Soma, "
                               "(SELECT COUNT(*) FROM ItemEmpenho) AS N FROM Empenho E"),
                &conexao(), db::adOpenStatic, db::adLockReadOnly);
        // The count is needed beside the sum: 199 items with a total of 1592 would agree too,
        // though the last item was never stored. With it in, both amounts are 1600.
        const bool igual = rs.Fields(0).Value().paraCurrency() == rs.Fields(1).Value().paraCurrency()
                           && rs.Fields(2).Value().paraLong() == Itens;
        rs.Close();
        sistema.FecharConexao(QStringLiteral("Bench"));
        return igual;
    }
};

std::unique_ptr<Bancada> aBancada;

Bancada& bancada()
{
    // Built by whichever benchmark runs first, before its timed loop, so the cost of filling the
    // database is in neither time.
    if (!aBancada)
        aBancada = std::make_unique<Bancada>();
    return *aBancada;
}

// A missing key reads as false, so a benchmark that was filtered out or never reached its check
// counts as a disagreement.
std::map<std::string, bool> gravado;

void BM_PelaTela(benchmark::State& state)
{
    Bancada& b = bancada();
    Empenho& tela = *b.tela;
    for (auto _ : state) {
        state.PauseTiming();
        b.semOUltimo();
        b.alterandoE1();
        state.ResumeTiming();
        tela.findChild<QPushButton*>(QStringLiteral("cmdIncluirItem"))->click();
        tela.controle<TextBox>("Cd_Produto")->setText(QString::number(Itens));
        tela.controle<TextBox>("Qt_Unidade")->setText(QStringLiteral("2"));
        tela.controle<TextBox>("Vl_Unitario")->setText(QStringLiteral("4"));
        tela.findChild<QPushButton*>(QStringLiteral("cmdConcluirItem"))->click();
    }
    // Checked once, on what the last iteration left, since the item is removed only at the start
    // of a run. The screen must also have loaded all 200 items.
    gravado["tela"] = b.totalDosItens() && tela.itensCarregados() == Itens;
}

void BM_PeloObjeto(benchmark::State& state)
{
    Bancada& b = bancada();
    BOSistema& sistema = b.sistema;
    const QString rotulo = QStringLiteral("Bench");
    for (auto _ : state) {
        state.PauseTiming();
        b.semOUltimo();
        state.ResumeTiming();
        sistema.AbrirConexao(rotulo);
        // The business objects are created anew inside the timed part, so no run starts with data
        // loaded by the one before.
        BOCondEspecialPreco condicao;
        condicao.setObBOSistema(&sistema);
        condicao.ObVO().Cd_PessoaUsuaria = 1;
        condicao.ObVO().setCd_Cliente(40);
        condicao.ObVO().setCd_Produto(Itens);
        // The condition found is not read here; the query is made for its cost, and the price of 4
        // is set directly on the item below.
        condicao.Consultar(false);
        BOEmpenho empenho;
        empenho.setObBOSistema(&sistema);
        BOItemEmpenho item;
        item.setObBOSistema(&sistema);
        sistema.ObVO().IniciarTransacao(rotulo);
        empenho.ObVO().Cd_PessoaUsuaria = 1;
        empenho.ObVO().Cd_Cliente = 40;
        empenho.ObVO().Id_Empenho = QStringLiteral("E1");
        empenho.Consultar(false);
        empenho.Alterar(false);
        item.ObVO().Cd_PessoaUsuaria = 1;
        item.ObVO().Cd_Cliente = 40;
        item.ObVO().Id_Empenho = QStringLiteral("E1");
        // The item number must fit in 8 bits: 200 does, but raising Itens to 256 would wrap it to
        // 0.
        item.ObVO().No_Item = static_cast<uint8_t>(Itens);
        item.ObVO().Cd_Produto = Itens;
        item.ObVO().Qt_Unidade = Currency::deInteiro(2);
        item.ObVO().Vl_Unitario = Currency::deInteiro(4);
        item.Incluir();
        // The total is worked out after the item is included, so that it counts it: 1592 + 2 * 4 =
        // 1600. The second Alterar then stores it within the same transaction.
        empenho.CalcularValores();
        empenho.Alterar(false);
        sistema.ObVO().GravarTransacao(rotulo);
        empenho.Consultar(false);
        // Reading the name from every row stands beside the screen's filling of its grid;
        // DoNotOptimize keeps the compiler from dropping the unused values.
        for (db::Recordset rs = empenho.rsItens(); !rs.Eof(); rs.MoveNext())
            benchmark::DoNotOptimize(rs.valor(QStringLiteral("Nm_Produto")));
        sistema.FecharConexao(rotulo);
    }
    gravado["objeto"] = b.totalDosItens();
}

// A fixed count, 20 or 2 at the small scale, gives both paths the same number of runs.
BENCHMARK(BM_PelaTela)->Unit(benchmark::kMillisecond)->Iterations(rodadas);
BENCHMARK(BM_PeloObjeto)->Unit(benchmark::kMillisecond)->Iterations(rodadas);

}  // namespace

int main(int argc, char** argv)
{
    // Called before QApplication is constructed, because Qt picks its platform plugin there.
    plataformaSemTela();
    QApplication app(argc, argv);
    RelatorDeTempos relator;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&relator);
    // The fixture owns the screen, and widgets must be destroyed while QApplication still exists;
    // left to static destruction, it would outlive app.
    aBancada.reset();
    if (!gravado["tela"] || !gravado["objeto"])
        std::printf("The paths disagree: the screen %d, the objects %d\n", gravado["tela"], gravado["objeto"]);
    double razao = 0;
    if (relator.razao("BM_PelaTela", "BM_PeloObjeto", razao))
        std::printf("item concluded through the screen / through the objects = %.2f (target: at most 1.5)\n", razao);
    benchmark::Shutdown();
    // Only the agreement is passed on here; a ratio above 1.5 is printed but not handed to the
    // status.
    return relator.status(gravado["tela"] && gravado["objeto"]);
}
