// The invoices of a month of the bench station, each through its business
// object beside plain statements writing the same rows:
// - a purchase invoice of 60 shop items of a purchase for resale, each with
//   its ledger entry, concluded through BONotaEntrada.Alterar (its whole
//   validation, the apportionment passes, the ledger entries rewritten, the
//   header saved), beside four updates of each item, the ledger entries
//   deleted and inserted again, the sequencer's rows and the header's update;
// - the invoice of the last day's 300 dispensings of a fleet customer through
//   BONotaSaida.IncluirNotaSaidaDeAbastecimento, beside the header's and
//   items' inserts, the sequencer's rows and one update of each coupon.
// Each run is one transaction, rolled back. Runs on the engine the tests use
// (VEXO_TEST_BD); prints each in ms and the ratios, and fails when the two
// paths of either leave different rows.
#include "BOEmpresaUsuaria.h"
#include "BONotaEntrada.h"
#include "BONotaSaida.h"
#include "BOSistema.h"
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "Currency.h"
#include "Data.h"
#include "DialetoSql.h"
#include "PostoComCaixa.h"
#include "Recordset.h"
#include "VOSistema.h"

#include "Escala.h"
#include "RelatorDeTempos.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

// The second argument of each Escala::de call gives a much smaller count, so code below takes
// these numbers from the constants and must work with 3 days, 4 items and 12 dispensings as well
// as with 30, 60 and 300.
const int dias = Escala::de(30, 3);
const int itens = Escala::de(60, 4);
const int abastecimentos = Escala::de(300, 12);
constexpr int32_t empresa = 1;
constexpr int32_t entrada = 900;
// The bench's own products start here, and the queries below pick them out by Cd_Produto >= 90001.
// A product of the station with a code in that range would be read, compared and have its ledger
// entries deleted along with them.
constexpr int32_t primeiroProduto = 90001;
constexpr int32_t primeiroLancamento = 9000001;
// How many times the plain path updates each item. Each pass writes the same final values, so this
// number changes the cost of the baseline and not the rows it leaves.
constexpr int passesPorItem = 4;

const QString transacao = QStringLiteral("Bench");

// A row as read: its columns and values, in the table's order.
struct Linha {
    // Order matters here: it becomes the column order of the inserts and of the compared text, so
    // two reads of a table match only with their columns in the same order.
    std::vector<std::pair<QString, Variant>> campos;
};

// Serves both the SQL of the plain path and the text the two paths are compared by. Empty and Null
// both come out as Null, so the comparison does not tell them apart. Types without a case of their
// own pass through a double, which holds whole numbers exactly up to 2^53.
QString literal(const Variant& v)
{
    switch (v.tipo()) {
    case VarType::Empty:
    case VarType::Null:
        return QStringLiteral("Null");
    case VarType::Boolean:
        return DialetoSql::boolean(v.paraBoolean());
    case VarType::Date:
        return DialetoSql::dateTime(v.paraData());
    case VarType::String:
        return DialetoSql::de(teste::motorEmTeste()).text(v.paraString());
    case VarType::Currency:
        return DialetoSql::money(v.paraCurrency());
    default:
        return DialetoSql::number(v.paraDouble());
    }
}

// Holds the database, the rows copied from the object's runs and the plain statements that write
// those rows again. What the constructor writes lies outside the transactions of medir, so it
// survives their rollbacks and is the common starting point of each run.
struct Banco {
    teste::BancoDeTeste banco;
    // Declared after the test database, so it is destroyed before it.
    BOSistema sistema;
    QDate dia;
    // What the conclusion left, read after the object's run.
    std::vector<Linha> itensConcluidos;
    std::vector<Linha> lancamentos;
    // Shared by both pairs of benchmarks: each object's run overwrites it, and the plain run that
    // follows writes it back. A plain run must therefore come after its own object's run, with the
    // other object's run not in between.
    std::vector<Linha> sequenciadores;
    Linha cabecalho;

    Banco()
    {
        banco.apontar(sistema.ObVO());
        Catalogo::padrao().tornarAtual();
        sistema.AbrirConexao(QStringLiteral("Bench"));
        CriadorBanco(Catalogo::padrao()).criar(conexao());
        TamanhoDoPosto tamanho;
        tamanho.notasFiscais = true;
        // Raised when needed and never lowered, because the loop below indexes the day's
        // dispensings from 0 to abastecimentos - 1 and needs at least that many.
        tamanho.abastecimentosPorDia = std::max(abastecimentos, tamanho.abastecimentosPorDia);
        TamanhoDoCaixa caixa;
        caixa.faturamento.contasPorDia = 10;
        PostoComCaixa posto(conexao(), empresa, tamanho, caixa);
        posto.cadastrar();
        dia = QDate::currentDate().addDays(-1);
        // The period ends on dia: with 30 days it starts 29 days before it, since 1 - 30 = -29.
        // The dispensings collected next are those of a day already written.
        posto.escreverDias(dia.addDays(1 - dias), dias);
        QStringList codigos;
        for (int i = 0; i < abastecimentos; ++i)
            codigos << QString::number(posto.abastecimentosDoDia()[static_cast<size_t>(i)].codigo);
        abastecidos = codigos.join(QStringLiteral(", "));
        // Written before the station's object is read at the end of the constructor, so that the
        // object loads this invoice type.
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Cd_TipoNfFaturamento = %1")
                     .arg(PostoDeBancada::tipoDeVenda));
        // Has to follow escreverDias, because it takes the highest numbers among the invoices
        // written there.
        numerarDepoisDasNotasDoPosto();
        escreverNota();
        auto dona = std::make_shared<BOEmpresaUsuaria>();
        dona->setObBOSistema(&sistema);
        // The key is set before Consultar, which reads the row by it; only then is the object
        // handed to the system that the invoice objects use.
        dona->ObVO().setCd_PessoaUsuaria(empresa);
        dona->Consultar();
        sistema.setObBOEmpresaUsuaria(dona);
    }

    // Reads and plain statements share the system's connection, on which medir's transaction is
    // opened. That is how the reads see rows not yet committed and how one rollback undoes either
    // path.
    db::Connection& conexao() { return sistema.ObVO().ConnectionDb(); }
    void executar(const QString& sql) { conexao().Execute(sql); }

    // The station's invoices were written without the sequencer: its next
    // numbers start after theirs.
    void numerarDepoisDasNotasDoPosto()
    {
        for (const char* campo : {"No_Nota", "Cd_SequencialNota"}) {
            const QString nome = QLatin1String(campo);
            // The old row goes first, so each attribute ends with one row. With a highest No_Nota
            // of 40 the next number becomes 41; with no invoices COALESCE turns the null maximum
            // into 0 and the numbering starts at 1.
            executar(QStringLiteral("DELETE FROM SequenciadorGeral WHERE Nm_Atributo = '%1'").arg(nome));
            executar(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) "
                                    "SELECT '%1', COALESCE(MAX(%1), 0) + 1 FROM NotaSaida")
                         .arg(nome));
        }
    }

    // The open invoice: its shop products and items, each item's ledger entry.
    void escreverNota()
    {
        executar(QStringLiteral("INSERT INTO Fornecedor (Cd_PessoaUsuaria, Cd_Fornecedor) VALUES (%1, %2)")
                     .arg(empresa)
                     .arg(PostoDeBancada::fornecedor));
        const QString data = DialetoSql::date(Data::civil(dia));
        // The document number 9000 is repeated as Nm_Doc in the ledger entries below. The header
        // is written without totals; concluir supplies them.
        executar(QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Nota, Cd_Fornecedor, "
                                "Cd_TipoNF, Cd_Operacao, Dt_Emissao, Dt_Entrega) VALUES (%1, %2, 9000, %3, %4, 10, %5, %5)")
                     .arg(empresa)
                     .arg(entrada)
                     .arg(PostoDeBancada::fornecedor)
                     .arg(PostoDeBancada::tipoDeEntrada)
                     .arg(data));
        for (int n = 1; n <= itens; ++n) {
            const int32_t produto = primeiroProduto + n - 1;
            const int32_t lancamento = primeiroLancamento + n - 1;
            // Quantities run from 1 to 7 and prices from 2.5 to 6.5, varying with different
            // periods. Item 6 gets 6 % 7 + 1 = 7 units at 2.5 + 1 = 3.5, a total of 24.5. All the
            // values are multiples of 0.5, which a double holds exactly, so the sum gathers no
            // rounding error.
            const double quantidade = n % 7 + 1;
            const double preco = 2.5 + n % 5;
            executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, No_Tipo, Cd_Unidade) "
                                    "VALUES (%1, %2, 'ITEM %2', 1, 'UN')")
                         .arg(empresa)
                         .arg(produto));
            // Each arg call fills the lowest placeholders still open, so the order of the calls
            // must follow the order of the columns. The call with three texts fills %5 to %7 and
            // leaves %8 to the ledger code, which ties the item to the Cardex row inserted next.
            executar(QStringLiteral("INSERT INTO ItemNotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Item, Cd_ProdutoItem, "
                                    "Cd_CfopItem, No_SitTributaria, Qt_UnidadeItem, Vl_UnitNota, Vl_TotalItem, "
                                    "Cd_LancamentoCardex) VALUES (%1, %2, %3, %4, '1102', '040', %5, %6, %7, %8)")
                         .arg(empresa)
                         .arg(entrada)
                         .arg(n)
                         .arg(produto)
                         .arg(DialetoSql::number(quantidade), DialetoSql::number(preco),
                              DialetoSql::number(quantidade * preco))
                         .arg(lancamento));
            executar(QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, "
                                    "No_Tipo, Nm_Doc, Qt_Unidade, Vl_Unitario) VALUES (%1, %2, %3, %4, 10, '9000', %5, %6)")
                         .arg(empresa)
                         .arg(lancamento)
                         .arg(produto)
                         .arg(data)
                         .arg(DialetoSql::number(quantidade), DialetoSql::number(preco)));
            // Summed here so that concluir can give the header the exact total of its items. With
            // four items it is 7 + 13.5 + 22 + 32.5 = 75.
            totalDosProdutos += quantidade * preco;
        }
    }

    // Copies the whole result into memory, names included, so the rows outlive both the recordset
    // and the rollback that follows the reading. A query without rows gives an empty vector.
    std::vector<Linha> ler(const QString& sql)
    {
        db::Recordset rs;
        rs.Open(sql, &conexao(), db::adOpenStatic, db::adLockReadOnly);
        std::vector<Linha> linhas;
        for (; !rs.Eof(); rs.MoveNext()) {
            Linha l;
            for (int i = 0; i < rs.FieldCount(); ++i)
                l.campos.emplace_back(rs.Fields(i).Name(), rs.Fields(i).Value());
            linhas.push_back(std::move(l));
        }
        return linhas;
    }
    std::vector<Linha> itensDaNota()
    {
        return ler(QStringLiteral("SELECT * FROM ItemNotaEntrada WHERE Cd_PessoaUsuaria = %1 AND No_Entrada = %2 "
                                  "ORDER BY No_Item")
                       .arg(empresa)
                       .arg(entrada));
    }
    std::vector<Linha> lancamentosDaNota()
    {
        // Selected by product and not by ledger code, so entries rewritten under other codes are
        // still found.
        return ler(QStringLiteral("SELECT * FROM Cardex WHERE Cd_PessoaUsuaria = %1 AND Cd_Produto >= %2 "
                                  "ORDER BY Cd_LancamentoCardex")
                       .arg(empresa)
                       .arg(primeiroProduto));
    }
    std::vector<Linha> sequenciadoresDoBanco()
    {
        return ler(QStringLiteral("SELECT * FROM SequenciadorGeral ORDER BY Nm_Atributo"));
    }
    Linha cabecalhoDaNota()
    {
        // Relies on the invoice existing, since front() on an empty vector is undefined. The
        // constructor inserts it, and the plain path only updates it.
        return ler(QStringLiteral("SELECT * FROM NotaEntrada WHERE Cd_PessoaUsuaria = %1 AND No_Entrada = %2")
                       .arg(empresa)
                       .arg(entrada))
            .front();
    }

    // Tables of rows as text, each named with its count.
    static QString texto(const std::vector<std::pair<QString, std::vector<Linha>>>& tabelas)
    {
        // A table with two rows reads like "2 itens: A=1|B=2;A=3|B=4", one table to a line. An
        // empty one keeps its line, with the count 0 and nothing after the colon.
        QStringList partes;
        for (const auto& [nome, linhas] : tabelas) {
            QStringList ls;
            for (const Linha& l : linhas) {
                QStringList cs;
                for (const auto& [coluna, valor] : l.campos)
                    cs << coluna + QLatin1Char('=') + literal(valor);
                ls << cs.join(QLatin1Char('|'));
            }
            // Name and rows go in through a single arg call, which replaces both at once; with
            // chained calls, a "%3" inside a value could be taken for a placeholder.
            partes << QStringLiteral("%1 %2: %3").arg(linhas.size()).arg(nome, ls.join(QLatin1Char(';')));
        }
        return partes.join(QLatin1Char('\n'));
    }
    // Every row the conclusion may touch, as text.
    QString estado()
    {
        // The plain path does not write Produto, so the two texts can agree only if the conclusion
        // leaves these product rows as they were.
        return texto({{QStringLiteral("itens"), itensDaNota()},
                      {QStringLiteral("lancamentos"), lancamentosDaNota()},
                      {QStringLiteral("sequenciadores"), sequenciadoresDoBanco()},
                      {QStringLiteral("produtos"),
                       ler(QStringLiteral("SELECT * FROM Produto WHERE Cd_Produto >= %1 ORDER BY Cd_Produto")
                               .arg(primeiroProduto))},
                      {QStringLiteral("nota"), {cabecalhoDaNota()}}});
    }

    // The conclusion as the screen hands it over.
    void concluir(BONotaEntrada& nota)
    {
        // The same object serves all the iterations, so its VO is reset, given the key and read
        // again each time. The changes come after Consultar, so that the values read do not
        // replace them, and Alterar then saves the whole.
        VONotaEntrada& vo = nota.ObVO();
        vo.Default();
        vo.Cd_PessoaUsuaria = empresa;
        vo.No_Entrada = entrada;
        nota.Consultar();
        vo.Ic_Concluido = true;
        vo.Dt_Saida = Data::civil(dia);
        vo.No_TipoFrete = 1;
        vo.setCd_ForFrete(PostoDeBancada::fornecedor);
        vo.Vl_TotProd = Currency::deDouble(totalDosProdutos);
        vo.Vl_Total = Currency::deDouble(totalDosProdutos);
        nota.Alterar();
    }

    // The same rows by plain statements.
    void escreverComoAConclusao()
    {
        // Needs the rows kept by the object's run. With 60 items this makes 240 updates; with
        // nothing kept it makes none, and the comparison fails.
        for (int passe = 0; passe < passesPorItem; ++passe)
            for (const Linha& item : itensConcluidos)
                executar(atualizacao(QStringLiteral("ItemNotaEntrada"), item,
                                     {QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("No_Entrada"),
                                      QStringLiteral("No_Item")}));
        // The condition is the one lancamentosDaNota reads by, so the rows removed are replaced by
        // the set that was read. Inserting before this delete would lose the new entries.
        executar(QStringLiteral("DELETE FROM Cardex WHERE Cd_PessoaUsuaria = %1 AND Cd_Produto >= %2")
                     .arg(empresa)
                     .arg(primeiroProduto));
        for (const Linha& l : lancamentos)
            executar(insercao(QStringLiteral("Cardex"), l));
        reescreverSequenciadores();
        executar(atualizacao(QStringLiteral("NotaEntrada"), cabecalho,
                             {QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("No_Entrada")}));
    }

    static QString insercao(const QString& tabela, const Linha& l)
    {
        // All the columns read are written, keys and nulls included, so the new row repeats the
        // one that was read.
        QStringList colunas, valores;
        for (const auto& [coluna, valor] : l.campos) {
            colunas << coluna;
            valores << literal(valor);
        }
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(tabela, colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
    }
    // Columns named in chave form the WHERE and the others the SET. An item's row thus ends in
    // "WHERE Cd_PessoaUsuaria = 1 AND No_Entrada = 900 AND No_Item = 2". Key values must not be
    // null, as "= Null" matches no row, and a key column absent from the row would silently widen
    // the update.
    static QString atualizacao(const QString& tabela, const Linha& l, const QStringList& chave)
    {
        QStringList sets, onde;
        // The conditional picks the list to append to. Its parentheses are required, because <<
        // binds tighter than ?:. Names are matched without regard to case, so the engine's
        // spelling of a column does not matter.
        for (const auto& [coluna, valor] : l.campos)
            (chave.contains(coluna, Qt::CaseInsensitive) ? onde : sets) << coluna + QStringLiteral(" = ") + literal(valor);
        return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
            .arg(tabela, sets.join(QStringLiteral(", ")), onde.join(QStringLiteral(" AND ")));
    }

    // The invoice of the dispensings, as the billing screen asks for it; its number.
    int32_t faturarAbastecimentos(BONotaSaida& nota)
    {
        return nota.IncluirNotaSaidaDeAbastecimento(PostoComCaixa::clienteDaFrota, abastecidos);
    }

    std::vector<Linha> daNotaDeSaida(const QString& colunas, const QString& tabela)
    {
        // The sort is by column position, so colunas must yield at least four columns. The number
        // comes from notaDeSaida, which the object's run sets; the plain path inserts the same
        // number and is read back by it.
        return ler(QStringLiteral("SELECT %1 FROM %2 WHERE Cd_PessoaUsuaria = %3 AND No_Nota = %4 ORDER BY 1, 2, 3, 4")
                       .arg(colunas, tabela)
                       .arg(empresa)
                       .arg(notaDeSaida));
    }
    std::vector<Linha> cuponsDaNota()
    {
        // Just the four key columns and No_NF are read. This keeps the update rebuilt from these
        // rows down to a single assignment, and it also limits the comparison of the coupons to
        // that mark.
        return ler(QStringLiteral("SELECT Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, No_NF "
                                  "FROM CupomFiscal WHERE Cd_PessoaUsuaria = %1 AND No_NF = %2 ORDER BY 1, 2, 3, 4")
                       .arg(empresa)
                       .arg(notaDeSaida));
    }
    QString estadoDaNotaDeSaida()
    {
        // Vehicles are compared by count alone. The plain path adds none, so the texts differ if
        // the billing does.
        return texto({{QStringLiteral("nota"), daNotaDeSaida(QStringLiteral("*"), QStringLiteral("NotaSaida"))},
                      {QStringLiteral("itens"), daNotaDeSaida(QStringLiteral("*"), QStringLiteral("ItemNotaSaida"))},
                      {QStringLiteral("cupons"), cuponsDaNota()},
                      {QStringLiteral("sequenciadores"), sequenciadoresDoBanco()},
                      {QStringLiteral("veiculos"), ler(QStringLiteral("SELECT COUNT(*) FROM Veiculo"))}});
    }

    // The same rows by plain statements.
    void escreverComoAInclusao()
    {
        for (const Linha& l : notaIncluida)
            executar(insercao(QStringLiteral("NotaSaida"), l));
        for (const Linha& l : itensIncluidos)
            executar(insercao(QStringLiteral("ItemNotaSaida"), l));
        reescreverSequenciadores();
        // Four of the five columns kept are the key, so each statement sets No_NF and nothing
        // else.
        for (const Linha& c : cuponsMarcados)
            executar(atualizacao(QStringLiteral("CupomFiscal"), c,
                                 {QStringLiteral("Cd_PessoaUsuaria"), QStringLiteral("No_Impressora"),
                                  QStringLiteral("No_CupomFiscal"), QStringLiteral("Dt_Emissao")}));
    }
    void reescreverSequenciadores()
    {
        // Empties the whole table, not just the attributes used here, so sequenciadores must hold
        // a full copy of it, as sequenciadoresDoBanco reads.
        executar(QStringLiteral("DELETE FROM SequenciadorGeral"));
        for (const Linha& l : sequenciadores)
            executar(insercao(QStringLiteral("SequenciadorGeral"), l));
    }

    double totalDosProdutos = 0;
    // Dispensing codes as one text, such as "11, 12, 13", the form in which the billing call
    // receives them.
    QString abastecidos;
    // Zero until the object's run returns a number. The plain run reads its own result by this
    // value, so it has to run later.
    int32_t notaDeSaida = 0;
    std::vector<Linha> notaIncluida;
    std::vector<Linha> itensIncluidos;
    std::vector<Linha> cuponsMarcados;
};

Banco& banco()
{
    // Built on the first call and kept until the program ends. The benchmarks reach it before
    // their timed loop starts, so creating and filling the database is not measured.
    static Banco b;
    return b;
}

// The text each path left, under the path's name. Each iteration overwrites it, so main compares
// the last ones.
std::map<std::string, QString> resultado;

// Each run: `escrever` timed inside a transaction, then, untimed, `depois`
// keeps what it left, and the transaction is rolled back.
// A failure stops the benchmark with its text.
template <class Escrever, class Depois>
void medir(benchmark::State& state, Escrever escrever, Depois depois)
{
    Banco& b = banco();
    for (auto _ : state) {
        // Opening the transaction falls within the measured time, for both paths alike; the
        // rollback does not.
        b.sistema.ObVO().IniciarTransacao(transacao);
        try {
            escrever(b);
        } catch (const std::exception& e) {
            // Rolled back here as well, so that a failed run leaves nothing to the next benchmark.
            // The loop has to be left explicitly, since SkipWithError does not end it, and depois
            // is skipped, so no result is recorded for this run.
            b.sistema.ObVO().CancelarTransacao(transacao);
            state.SkipWithError(e.what());
            break;
        }
        state.PauseTiming();
        // Must come before the rollback, which takes away the rows it reads.
        depois(b);
        b.sistema.ObVO().CancelarTransacao(transacao);
        state.ResumeTiming();
    }
}

void BM_ConcluirPeloObjeto(benchmark::State& state)
{
    // Created once, outside the loop, so its construction is not timed and its state carries over
    // from one iteration to the next.
    BONotaEntrada nota;
    nota.setObBOSistema(&banco().sistema);
    medir(state, [&](Banco& b) { b.concluir(nota); },
          [](Banco& b) {
              // Besides the text to compare, the rows themselves are kept: they are the input of
              // escreverComoAConclusao, which has nothing to write until this benchmark has run.
              resultado["objeto"] = b.estado();
              b.itensConcluidos = b.itensDaNota();
              b.lancamentos = b.lancamentosDaNota();
              b.sequenciadores = b.sequenciadoresDoBanco();
              b.cabecalho = b.cabecalhoDaNota();
          });
}

void BM_InstrucoesSimples(benchmark::State& state)
{
    medir(state, [](Banco& b) { b.escreverComoAConclusao(); },
          [](Banco& b) { resultado["instrucoes"] = b.estado(); });
}

void BM_IncluirDeAbastecimentoPeloObjeto(benchmark::State& state)
{
    BONotaSaida nota;
    nota.setObBOSistema(&banco().sistema);
    // The number returned is stored at once, because the reads after the run look the invoice up
    // by it.
    medir(state, [&](Banco& b) { b.notaDeSaida = b.faturarAbastecimentos(nota); },
          [](Banco& b) {
              resultado["saida pelo objeto"] = b.estadoDaNotaDeSaida();
              b.notaIncluida = b.daNotaDeSaida(QStringLiteral("*"), QStringLiteral("NotaSaida"));
              b.itensIncluidos = b.daNotaDeSaida(QStringLiteral("*"), QStringLiteral("ItemNotaSaida"));
              b.cuponsMarcados = b.cuponsDaNota();
              b.sequenciadores = b.sequenciadoresDoBanco();
          });
}

void BM_IncluirDeAbastecimentoPorInstrucoes(benchmark::State& state)
{
    medir(state, [](Banco& b) { b.escreverComoAInclusao(); },
          [](Banco& b) { resultado["saida por instrucoes"] = b.estadoDaNotaDeSaida(); });
}

// Benchmarks run in the order they are registered, and this order matters: each plain run replays
// the rows of the object's run just before it, and the two pairs share the sequencer's rows.
BENCHMARK(BM_ConcluirPeloObjeto)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_InstrucoesSimples)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_IncluirDeAbastecimentoPeloObjeto)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_IncluirDeAbastecimentoPorInstrucoes)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

// The two paths' rows, shown in part, and whether they agree; `prova` is a
// text the object's run must have left.
bool comparar(const char* nome, const std::string& objeto, const std::string& base, const char* prova)
{
    // A benchmark that did not run or failed at its first iteration has no entry, and operator[]
    // then gives an empty text. It cannot contain prova, so the comparison fails instead of
    // passing on two empty texts. Adding the second entry leaves the first reference valid, as
    // std::map does not move its elements.
    const QString& a = resultado[objeto];
    const QString& b = resultado[base];
    std::printf("%s:\n", nome);
    for (const QString& tabela : a.split(QLatin1Char('\n')))
        std::printf("  %s\n", qPrintable(tabela.left(160)));
    return a.contains(QLatin1String(prova)) && a == b;
}

void razao(const RelatorDeTempos& relator, const char* nosso, const char* base, const char* texto)
{
    double r = 0;
    // Nothing is printed when the relator has no ratio to give, for which the two times are
    // needed.
    if (relator.razao(nosso, base, r))
        std::printf("%s = %.2f (ms: %.1f / %.1f)\n", texto, r, relator.tempos.at(nosso), relator.tempos.at(base));
}

}  // namespace

int main(int argc, char** argv)
{
    RelatorDeTempos relator;
    relator.executar(argc, argv);
    // Each comparison is made on its own statement, so the second is made and printed even if the
    // first fails.
    const bool entrada = comparar("Purchase invoice", "objeto", "instrucoes", "Ic_Concluido=1");
    // An empty coupon table would read "0 cupons: " with no column name after it, so this text
    // proves that at least one coupon was marked with the invoice.
    const bool saida = comparar("Dispensings' invoice", "saida pelo objeto", "saida por instrucoes",
                                "cupons: Cd_PessoaUsuaria");
    razao(relator, "BM_ConcluirPeloObjeto", "BM_InstrucoesSimples",
          "BONotaEntrada.Alterar / plain statements (target: at most 5, under 1 s on SQLite)");
    razao(relator, "BM_IncluirDeAbastecimentoPeloObjeto", "BM_IncluirDeAbastecimentoPorInstrucoes",
          "BONotaSaida.IncluirNotaSaidaDeAbastecimento / plain statements (target: at most 5)");
    benchmark::Shutdown();
    // The outcome depends on both pairs agreeing. The ratios are printed beside their targets but
    // are not passed on here.
    return relator.status(entrada && saida);
}
