// A purchase invoice of 60 items (two of them fuels), 2 discharges and 3
// bills in a month of the bench station with ~300 invoices stored, on the
// engine the tests use (VEXO_TEST_BD): typed through the purchase invoice
// screen offscreen (each row concluded with the header in one transaction
// and its grid reloaded, then the invoice concluded), beside the same
// business-object calls made plainly. The invoice is taken out before each
// run. Prints both in ms and their ratio; both must store the same rows.
#include "BOContaAPagar.h"
#include "BOContaAPagarDeNotaEntrada.h"
#include "BODescarga.h"
#include "BOEmpresaUsuaria.h"
#include "BOItemNotaEntrada.h"
#include "BONotaEntrada.h"
#include "ComboBox.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "DTPicker.h"
#include "Data.h"
#include "MaskEdBox.h"
#include "NotaEntrada.h"
#include "Recordset.h"
#include "TextBox.h"
#include "VOContaAPagar.h"
#include "VOContaAPagarDeNotaEntrada.h"
#include "VODescarga.h"
#include "VOEmpresaUsuaria.h"
#include "VOItemNotaEntrada.h"
#include "VONotaEntrada.h"
#include "VOSistema.h"
#include "cihGerenciamentoFormulario.h"

#include "CaixaQueAnota.h"
#include "Escala.h"
#include "PostoDeBancada.h"
#include "TelaDeBancada.h"

#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

namespace {

const int rodadas = Escala::de(5, 1);
// Must not fall below Descargas, since the first items are the fuels of the tanks that the
// discharges then use.
const int Itens = Escala::de(60, 6);
constexpr int Descargas = 2, Contas = 3, NotasGuardadas = 300;
// The invoice number is how semANota and gravada find the bench's own invoice, so it has to stay
// clear of the stored ones, numbered 50000 to 50299.
constexpr int32_t Nota = 9999, PrimeiroProduto = 500;
const QDate Entrega(2025, 1, 20);

// Holds the filled database, the open screen and the helpers that both benchmarks share, so that
// the two paths work on the same station, products and tanks.
struct Bancada : TelaDeBancada<NotaEntrada> {
    std::vector<PostoDeBancada::Tanque> tanques;
    // A refusal on the screen's path is a disagreement, shown at the end.
    teste::CaixaQueAnota caixas;

    Bancada()
    {
        sistema.AbrirConexao(QStringLiteral("Bench"));
        db::Connection& c = conexao();
        CriadorBanco(Catalogo::padrao()).criar(c);
        TamanhoDoPosto tamanho;
        // Set before the size is handed to the station's constructor on the next line.
        tamanho.notasFiscais = true;
        PostoDeBancada posto(c, 1, tamanho);
        posto.cadastrar();
        posto.escreverDias(QDate(2025, 1, 1), 31);
        // Kept as a member because posto ends with this constructor, while both paths need the
        // tank numbers and products later.
        tanques = posto.tanques();
        c.Execute(QStringLiteral("INSERT INTO Fornecedor (Cd_PessoaUsuaria, Cd_Fornecedor) VALUES (1, %1)")
                      .arg(PostoDeBancada::fornecedor));
        // Entry and invoice number are the same here, from 50000 up to 50299. These rows are only
        // the volume around the measured invoice; semANota does not touch them.
        for (int n = 0; n < NotasGuardadas; ++n)
            c.Execute(QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Nota, Cd_Fornecedor, "
                                     "Cd_TipoNF, Cd_Operacao, No_TipoEntrada, Dt_Emissao, Dt_Entrega, Vl_Total) "
                                     "VALUES (1, %1, %1, %2, %3, 40, 10, '2025-01-05', '2025-01-05', 10)")
                          .arg(50000 + n)
                          .arg(PostoDeBancada::fornecedor)
                          .arg(PostoDeBancada::tipoDeEntrada));
        // Creates products 500 to 559 at the full size. Items from the third on use 502 onwards,
        // as the first two items take their products from the tanks.
        for (int p = 0; p < Itens; ++p)
            c.Execute(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, "
                                     "Fl_VendBomba) VALUES (1, %1, 'PRODUTO %1', 1, 0)")
                          .arg(PrimeiroProduto + p));
        // The entry numbers the station wrote by hand are past the counter's.
        c.Execute(QStringLiteral("DELETE FROM SequenciadorGeral WHERE Nm_Atributo = 'No_Entrada'"));
        // Deleting and inserting sets the counter whether or not a row was there. 60000 lies above
        // the highest stored entry, 50299, so new entry numbers cannot meet the old ones.
        c.Execute(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) VALUES ('No_Entrada', %1)")
                      .arg(60000));
        // Adds the type only when the table is empty. BM_PeloObjeto refers to it as code 1, the
        // screen path by its position in the list.
        c.Execute(QStringLiteral("INSERT INTO TipoContaAPagar (Cd_TipoContaAPagar, Ds_ContaAPagar) SELECT 1, 'DUPLICATA' "
                                 "WHERE NOT EXISTS (SELECT 1 FROM TipoContaAPagar)"));
        sistema.ObBOEmpresaUsuaria().setObBOSistema(&sistema);
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        // Reads the company by the key set just before, and needs the connection that is closed
        // right after.
        sistema.ObBOEmpresaUsuaria().Consultar(false);
        sistema.FecharConexao(QStringLiteral("Bench"));
        // The screen is opened last, when the tables it works on are already filled.
        abrirTela({"FlMNotaEntrada_I", "FlMNotaEntrada_A", "FlMNotaEntrada_C", "FlMNotaEntrada_E"});
    }
    db::Connection& conexao() { return sistema.ObVO().ConnectionDb(); }

    // The product of item n: the first two are the discharged fuels.
    int32_t produto(int n) const { return n < Descargas ? tanques[n].produto : PrimeiroProduto + n; }
    // The unit price is 1 in both paths, so a quantity is also the item's value: 1000 for a fuel,
    // 2 for the others.
    static double quantidade(int n) { return n < Descargas ? 1000 : 2; }

    // Opens and closes the connection around a single statement, so it can be called when no
    // connection is held, as semANota does between runs.
    void executar(const QString& sql)
    {
        sistema.AbrirConexao(QStringLiteral("Bench"));
        conexao().Execute(sql);
        sistema.FecharConexao(QStringLiteral("Bench"));
    }
    // The bench's invoice and its rows taken out.
    void semANota()
    {
        // The bench does not choose the entry number, so items and discharges are found through
        // the invoice number, the one value known beforehand.
        const QString daNota =
            QStringLiteral("No_Entrada IN (SELECT No_Entrada FROM NotaEntrada WHERE No_Nota = %1)").arg(Nota);
        executar(QStringLiteral("DELETE FROM ContaAPagarDeNotaEntrada WHERE No_Nota = %1").arg(Nota));
        // Both paths name their bills B0, B1 and B2. The bill's row is found by that prefix, so a
        // new document name must keep the B, and no other bill in the bench should begin with it.
        executar(QStringLiteral("DELETE FROM ContaAPagar WHERE Id_DocumentoFornecedor LIKE 'B%'"));
        for (const char* tabela : {"ItemNotaEntrada", "Descarga"})
            executar(QStringLiteral("DELETE FROM %1 WHERE ").arg(QLatin1String(tabela)) + daNota);
        // The header goes last: the subquery in daNota reads it, and with the header gone the
        // deletes above would match nothing and leave the rows behind.
        executar(QStringLiteral("DELETE FROM NotaEntrada WHERE No_Nota = %1").arg(Nota));
    }
    // Whether the invoice is stored concluded with all its rows.
    bool gravada()
    {
        sistema.AbrirConexao(QStringLiteral("Bench"));
        db::Recordset rs;
        // One row per invoice: its concluded flag and three counts. Items and discharges hang on
        // the entry number, the bills on the invoice number.
        rs.Open(QStringLiteral("SELECT N.Ic_Concluido, (SELECT COUNT(*) FROM ItemNotaEntrada I WHERE I.No_Entrada = "
                               "N.No_Entrada), (SELECT COUNT(*) FROM Descarga D WHERE D.No_Entrada = N.No_Entrada), "
                               "(SELECT COUNT(*) FROM ContaAPagarDeNotaEntrada L WHERE L.No_Nota = N.No_Nota) "
                               "FROM NotaEntrada N WHERE N.No_Nota = %1")
                    .arg(Nota),
                &conexao(), db::adOpenStatic, db::adLockReadOnly);
        // The test for an empty result comes first, so no field is read when the invoice is
        // missing. At the full size the counts must be 60, 2 and 3.
        const bool inteira = !rs.Eof() && rs.Fields(0).Value().paraLong() != 0
                             && rs.Fields(1).Value().paraLong() == Itens
                             && rs.Fields(2).Value().paraLong() == Descargas
                             && rs.Fields(3).Value().paraLong() == Contas;
        if (rs.Eof())
            std::printf("The invoice is not stored\n");
        else if (!inteira)
            std::printf("Stored: concluded %d, %d items, %d discharges, %d bills\n",
                        static_cast<int>(rs.Fields(0).Value().paraLong()), static_cast<int>(rs.Fields(1).Value().paraLong()),
                        static_cast<int>(rs.Fields(2).Value().paraLong()), static_cast<int>(rs.Fields(3).Value().paraLong()));
        // Closed only after the printing above, which still reads the fields.
        rs.Close();
        sistema.FecharConexao(QStringLiteral("Bench"));
        return inteira;
    }
    double totalDosProdutos() const
    {
        // At the full size 2 * 1000 + 58 * 2 = 2116, at the small one 2 * 1000 + 4 * 2 = 2008.
        // Both paths put it in the header as product total and as invoice total.
        double total = 0;
        for (int n = 0; n < Itens; ++n)
            total += quantidade(n);
        return total;
    }
};

// Held by pointer so that the callback in main can destroy the screen and its database at a chosen
// moment, instead of leaving them to static destruction after main.
std::unique_ptr<Bancada> aBancada;

Bancada& bancada()
{
    // The first benchmark to run pays for the filling, before its timed loop.
    if (!aBancada)
        aBancada = std::make_unique<Bancada>();
    return *aBancada;
}

// One entry per path, written after its loop. A path that never ran has no entry and reads as
// false, so it counts as a failure.
std::map<std::string, bool> gravado;

void texto(NotaEntrada& tela, const char* nome, const QString& valor)
{
    tela.controle<TextBox>(nome)->setText(valor);
}

void BM_PelaTela(benchmark::State& state)
{
    Bancada& b = bancada();
    NotaEntrada& tela = *b.tela;
    // QString::number keeps six significant digits by default. 2116 is written in full, but a
    // total of a million or more would come out in exponent form.
    const QString total = QString::number(b.totalDosProdutos());
    for (auto _ : state) {
        state.PauseTiming();
        b.semANota();
        // The screen is put back to 0 while the clock is stopped; the change to 1, which starts
        // the new invoice, is measured.
        tela.ObcihGerenciamentoFormulario()->setNo_Andamento(0);
        state.ResumeTiming();
        tela.ObcihGerenciamentoFormulario()->setNo_Andamento(1);
        // Combo entries are picked by position, whereas BM_PeloObjeto sets codes. The positions
        // chosen here and below must stand for the type, operation and freight set there, or the
        // two paths store different invoices.
        tela.controle<ComboBox>("Cd_TipoNF")->setListIndex(1);
        texto(tela, "No_Nota", QString::number(Nota));
        texto(tela, "Cd_Fornecedor", QString::number(PostoDeBancada::fornecedor));
        for (const char* data : {"Dt_Emissao", "Dt_Saida", "Dt_Entrega"})
            tela.controle<DTPicker>(data)->setValue(Data::civil(Entrega));
        texto(tela, "Vl_TotProd", total);
        texto(tela, "Vl_Total", total);
        tela.controle<ComboBox>("Cd_Operacao")->setListIndex(2);
        tela.controle<ComboBox>("No_TipoFrete")->setListIndex(1);
        texto(tela, "Cd_ForFrete", QString::number(PostoDeBancada::fornecedor));
        // Clicked once for all the items: after each conclusion the loop types the next row
        // straight away. Discharges and bills work the same way.
        tela.findChild<QPushButton*>(QStringLiteral("cmdIncluirItem"))->click();
        for (int n = 0; n < Itens; ++n) {
            texto(tela, "Cd_ProdutoItem", QString::number(b.produto(n)));
            texto(tela, "No_SitTributaria", QStringLiteral("040"));
            texto(tela, "Qt_UnidadeItem", QString::number(Bancada::quantidade(n)));
            texto(tela, "Vl_UnitNota", QStringLiteral("1"));
            // The total is typed as the quantity because the unit price above is 1.
            texto(tela, "Vl_TotalItem", QString::number(Bancada::quantidade(n)));
            tela.findChild<QPushButton*>(QStringLiteral("cmdConcluirItem"))->click();
        }
        tela.findChild<QPushButton*>(QStringLiteral("cmdIncluirDescarga"))->click();
        for (int n = 0; n < Descargas; ++n) {
            // Only the tank is typed, while the object path also sets the tank's product. The
            // quantity matches item n, which is the same fuel.
            texto(tela, "No_Tanque", QString::number(b.tanques[n].numero));
            texto(tela, "Qt_UnidadeDescarga", QString::number(Bancada::quantidade(n)));
            tela.findChild<QPushButton*>(QStringLiteral("cmdConcluirDescarga"))->click();
        }
        tela.findChild<QPushButton*>(QStringLiteral("cmdIncluirContaAPagar"))->click();
        for (int n = 0; n < Contas; ++n) {
            tela.controle<ComboBox>("Cd_TipoContaAPagar")->setListIndex(1);
            tela.controle<ComboBox>("Cd_FPag")->setListIndex(1);
            // The B prefix is what semANota deletes the bills by.
            texto(tela, "Id_DocumentoFornecedor", QStringLiteral("B%1").arg(n));
            // Typed as day, month and year; the object path gives the same day as QDate(2025, 2,
            // 20).
            tela.controle<MaskEdBox>("Dt_Vencimento")->setText(QStringLiteral("20/02/2025"));
            texto(tela, "Vl_Debito", QStringLiteral("10"));
            tela.findChild<QPushButton*>(QStringLiteral("cmdConcluirContaAPagar"))->click();
        }
        BOSistema& sistema = b.sistema;
        sistema.AbrirConexao(QStringLiteral("ProcessaOpcaoDeEdicao"));
        sistema.ObVO().IniciarTransacao(QStringLiteral("ProcessaOpcaoDeEdicao"));
        // The boxes gather their texts from every row typed so far, so a refusal at any step shows
        // up here, before the invoice is concluded. After SkipWithError the library expects the
        // loop to be left, hence the break.
        if (!b.caixas.textos.isEmpty()) {
            std::printf("The screen refused: %s\n", qPrintable(b.caixas.textos.first()));
            state.SkipWithError("refused");
            break;
        }
        tela.Concluir();
        sistema.ObVO().GravarTransacao(QStringLiteral("ProcessaOpcaoDeEdicao"));
        sistema.FecharConexao(QStringLiteral("ProcessaOpcaoDeEdicao"));
    }
    // Read once, after the loop. The invoice is taken out at the start of an iteration and not at
    // its end, so the last one is still stored.
    gravado["tela"] = b.gravada();
}

void BM_PeloObjeto(benchmark::State& state)
{
    Bancada& b = bancada();
    BOSistema& sistema = b.sistema;
    const QString rotulo = QStringLiteral("Bench");
    const Currency total = Currency::deDouble(b.totalDosProdutos(), 2);
    for (auto _ : state) {
        state.PauseTiming();
        b.semANota();
        state.ResumeTiming();
        // A new object in each iteration, so the header starts without the entry number of the run
        // before.
        BONotaEntrada nota;
        nota.setObBOSistema(&sistema);
        VONotaEntrada& cabecalho = nota.ObVO();
        // The same values that the other path types or picks from its lists; a change to one side
        // has to be made on the other.
        cabecalho.Cd_PessoaUsuaria = 1;
        cabecalho.No_Nota = Nota;
        cabecalho.setCd_Fornecedor(PostoDeBancada::fornecedor);
        cabecalho.Cd_TipoNF = PostoDeBancada::tipoDeEntrada;
        cabecalho.Cd_Operacao = static_cast<OperacaoEntrada>(40);
        cabecalho.No_TipoEntrada = 10;
        cabecalho.Dt_Emissao = cabecalho.Dt_Saida = cabecalho.Dt_Entrega = Data::civil(Entrega);
        cabecalho.Vl_TotProd = cabecalho.Vl_Total = total;
        cabecalho.No_TipoFrete = 1;
        cabecalho.setCd_ForFrete(PostoDeBancada::fornecedor);
        // Tells linha whether the header already exists: the first row inserts it, the later ones
        // alter it.
        bool incluida = false;
        // Header then row in one transaction, then the row's grid read.
        const auto linha = [&](auto&& gravar, auto&& grade) {
            sistema.AbrirConexao(rotulo);
            sistema.ObVO().IniciarTransacao(rotulo);
            // Stays false while rows are being added; only the last transaction below sets it.
            cabecalho.Ic_Concluido = false;
            if (incluida)
                nota.Alterar(false);
            else
                nota.Incluir();
            // With 60 items, 2 discharges and 3 bills, linha runs 65 times: one insert of the
            // header and 64 alterations.
            incluida = true;
            gravar();
            sistema.ObVO().GravarTransacao(rotulo);
            // The grid is read to its end after the commit and before the connection closes, since
            // the screen too reloads its grid after each row.
            for (db::Recordset rs = grade(); !rs.Eof(); rs.MoveNext())
                benchmark::DoNotOptimize(rs.Fields(0).Value());
            sistema.FecharConexao(rotulo);
        };
        for (int n = 0; n < Itens; ++n)
            linha(
                [&] {
                    BOItemNotaEntrada item;
                    item.setObBOSistema(&sistema);
                    VOItemNotaEntrada& vo = item.ObVO();
                    vo.Cd_PessoaUsuaria = 1;
                    // This runs inside linha, after the header was written, so the entry number is
                    // that of the stored header. Read any earlier, on the first item, it would not
                    // have been assigned yet.
                    vo.No_Entrada = cabecalho.No_Entrada;
                    vo.No_Nota = Nota;
                    vo.Dt_Entrega = cabecalho.Dt_Entrega;
                    vo.No_Item = n + 1;
                    vo.setCd_ProdutoItem(b.produto(n));
                    // Given directly here; the screen path types no such code.
                    vo.Cd_CfopItem = QStringLiteral("1556");
                    vo.No_SitTributaria = QStringLiteral("040");
                    // 1000 and 2 are exact in a float, so narrowing changes nothing.
                    vo.Qt_UnidadeItem = static_cast<float>(Bancada::quantidade(n));
                    vo.Vl_UnitNota = 1;
                    vo.Vl_TotalItem = static_cast<float>(Bancada::quantidade(n));
                    item.Incluir();
                },
                [&] { return nota.ItensRs(); });
        for (int n = 0; n < Descargas; ++n)
            linha(
                [&] {
                    BODescarga descarga;
                    descarga.setObBOSistema(&sistema);
                    VODescarga& vo = descarga.ObVO();
                    vo.Cd_PessoaUsuaria = 1;
                    vo.No_Entrada = cabecalho.No_Entrada;
                    vo.setNo_Tanque(b.tanques[n].numero);
                    // The product comes from the tank itself, which makes it the same fuel as item
                    // n.
                    vo.setCd_ProdutoDescarga(b.tanques[n].produto);
                    vo.Qt_UnidadeDescarga = static_cast<float>(Bancada::quantidade(n));
                    descarga.Incluir();
                },
                [&] { return nota.DescargasRs(); });
        for (int n = 0; n < Contas; ++n)
            linha(
                [&] {
                    BOContaAPagar conta;
                    conta.setObBOSistema(&sistema);
                    VOContaAPagar& vo = conta.ObVO();
                    vo.Cd_PessoaUsuaria = 1;
                    vo.Cd_Fornecedor = PostoDeBancada::fornecedor;
                    vo.No_Situacao = 1;
                    vo.Cd_TipoContaAPagar = 1;
                    vo.Cd_FPag = 1;
                    vo.Dt_Vencimento = Data::civil(QDate(2025, 2, 20));
                    vo.Vl_Debito = Currency::deInteiro(10);
                    vo.Id_DocumentoFornecedor = QStringLiteral("B%1").arg(n);
                    vo.Nm_FormularioEdicao = QStringLiteral("NotaEntrada");
                    // The bill goes in before its link, because the link takes No_ContasAPagar
                    // from it and this code never sets that number.
                    conta.Incluir();
                    BOContaAPagarDeNotaEntrada ligacao;
                    ligacao.setObBOSistema(&sistema);
                    VOContaAPagarDeNotaEntrada& l = ligacao.ObVO();
                    l.Cd_PessoaUsuaria = 1;
                    l.No_ContasAPagar = vo.No_ContasAPagar;
                    l.Cd_Fornecedor = PostoDeBancada::fornecedor;
                    l.Cd_TipoNF = PostoDeBancada::tipoDeEntrada;
                    l.No_Nota = Nota;
                    ligacao.Incluir();
                },
                [&] { return nota.ContasAPagarRs(); });
        sistema.AbrirConexao(rotulo);
        sistema.ObVO().IniciarTransacao(rotulo);
        // A transaction of its own once all rows are stored, matching the screen's final Concluir.
        // gravada looks for this flag along with the counts.
        cabecalho.Ic_Concluido = true;
        nota.Alterar(false);
        sistema.ObVO().GravarTransacao(rotulo);
        sistema.FecharConexao(rotulo);
    }
    gravado["objeto"] = b.gravada();
}

// The number of iterations is fixed, as each one also clears the old invoice with the clock
// stopped, work the library would not see when choosing a count by itself.
BENCHMARK(BM_PelaTela)->Unit(benchmark::kMillisecond)->Iterations(rodadas);
BENCHMARK(BM_PeloObjeto)->Unit(benchmark::kMillisecond)->Iterations(rodadas);

}  // namespace

int main(int argc, char** argv)
{
    // The two names must match the registered benchmark functions.
    return executarBancadaDeTela(argc, argv, "BM_PelaTela", "BM_PeloObjeto",
                                 "purchase invoice typed through the screen / through the objects", 1.5, [] {
                                     // The bench goes first; the results survive it because
                                     // gravado is a separate global.
                                     aBancada.reset();
                                     if (!gravado["tela"] || !gravado["objeto"])
                                         std::printf("The paths disagree: the screen %d, the objects %d\n",
                                                     gravado["tela"], gravado["objeto"]);
                                     return gravado["tela"] && gravado["objeto"];
                                 });
}
