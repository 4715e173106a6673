// The questions a fuel-book day asks, for every day of a month at station
// scale (4 fuels, 16 nozzles, 8 tanks in 4 pipe systems, 250 dispensings a
// day; 3 days of 40 at the small size), on the engine the tests use
// (VEXO_TEST_BD): through DALLmc's sixteen queries, beside one hand-written
// statement per question run straight on the connection. Both must give the
// same rows (the columns the fuel book reads); prints each question's ms and
// ratio, and the whole month's.
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "DALLmc.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include "Escala.h"
#include "PostoDeBancada.h"
#include "RelatorDeTempos.h"

#include <QElapsedTimer>
#include <array>
#include <cmath>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The first of a month, with at most 31 days after it, so the month-to-date sums start on the
// first day written and do not cross into another month.
const QDate primeiroDia(2026, 3, 1);
const int dias = Escala::de(31, 3);

// The station with the pipe systems' stock of each day, as a day closing
// leaves it.
class PostoDoLivro : public PostoDeBancada {
public:
    using PostoDeBancada::PostoDeBancada;

protected:
    void escreverDia(const QDate& dia) override
    {
        // The base class writes its own rows for the day first; the override just adds one stock
        // row per pipe system.
        PostoDeBancada::escreverDia(dia);
        // The stock falls by 150.5 a day and by the system's code, so an answer for the wrong day
        // or system shows as a difference: day 2, system 1 holds 20000 - 301 - 1 = 19698.
        QStringList linhas;
        for (const SistemaDeTubulacao& s : sistemas())
            linhas << QStringLiteral("(%1, %2, %3, %4, %5)")
                          .arg(empresa())
                          .arg(DialetoSql::date(Data::civil(dia)))
                          .arg(s.codigo)
                          .arg(s.produto)
                          .arg(DialetoSql::number(20000 - dia.day() * 150.5 - s.codigo));
        inserir(QStringLiteral("EstoqueSisTubulacao (Cd_PessoaUsuaria, Dt_Estoque, Cd_SisTubulacao, Cd_Produto, "
                               "Qt_Estoque)"),
                linhas);
    }
};

// What one question is asked about.
struct Argumentos {
    int32_t produto;
    QDate dia;
    // Left at 0 by the questions asked about a fuel or a whole day.
    uint8_t codigo = 0;  // nozzle, pipe system or tank
    // The strapping look-up's bounds. The plan sets one of the two above 0, and that one chooses
    // the direction of the search.
    double maximo = 0;
    double minimo = 0;
};

// One question of the day: DALLmc's answer, the hand-written statement, the
// columns the fuel book reads, and whether the rows come in no set order.
struct Pergunta {
    const char* nome;
    // Some of these calls ignore the arguments: product and day reach DALLmc through its value
    // object, which BM_MesPelaDAL fills before the call.
    std::function<db::Recordset(DALLmc&, const Argumentos&)> nosso;
    std::function<QString(const Argumentos&)> sql;
    // Read by name from both record sets, so the hand-written statement must name or alias its
    // columns exactly like this.
    QStringList colunas;
    // When true, texto sorts the lines before they are compared; when false, the order of the rows
    // is part of the answer.
    bool semOrdem = false;
};

QString dataDe(const QDate& d) { return DialetoSql::date(Data::civil(d)); }
QString dia(const Argumentos& a) { return dataDe(a.dia); }
// Upper bound for columns that carry a time of day: used with <=, it keeps the dispensings that
// end late in the day.
QString fimDoDia(const Argumentos& a) { return DialetoSql::endOfDay(Data::civil(a.dia)); }
// Makes numbers into strings so that they fit the arg overload taking several strings, which
// replaces all its markers in one pass.
QString n(int v) { return QString::number(v); }

// A dispensing knows its nozzle by logical address, not by code, hence the join with Bomba. The
// text in mais follows the last date condition directly, so it must start with a space; it may add
// a condition or an ORDER BY.
QString doBico(const Argumentos& a, const QString& colunas, const QString& mais)
{
    return QStringLiteral("SELECT %1 FROM Abastecimento A JOIN Bomba B ON B.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria "
                          "AND B.De_EnderecoLogicoBico = A.De_EnderecoLogicoBico WHERE A.Cd_PessoaUsuaria = 1 "
                          "AND B.Cd_Bomba = %2 AND A.Dt_Termino >= %3 AND A.Dt_Termino <= %4%5")
        .arg(colunas, n(a.codigo), dia(a), fimDoDia(a), mais);
}

// Serves two questions: with the day itself as the start it sums one day, with the first of the
// month it sums the month so far, such as 1 to 15 March when asked on the 15th. With no sales SUM
// still returns one row, holding Null.
QString valorDesde(const Argumentos& a, const QDate& inicio)
{
    return QStringLiteral("SELECT SUM(A.Vl_Total) AS SomaDeVl_Venda FROM Abastecimento A JOIN Bomba B "
                          "ON B.Cd_PessoaUsuaria = A.Cd_PessoaUsuaria AND B.De_EnderecoLogicoBico = A.De_EnderecoLogicoBico "
                          "WHERE A.Cd_PessoaUsuaria = 1 AND B.Cd_Produto = %1 AND A.Dt_Termino >= %2 AND A.Dt_Termino <= %3")
        .arg(n(a.produto), dataDe(inicio), fimDoDia(a));
}

// The strapping look-up with its fallback in one statement.
QString estrapeamento(const Argumentos& a)
{
    // Builds a scalar subquery over the strapping table of the tank's type. An aggregate over no
    // rows is Null, which is what lets COALESCE move on to the fallback.
    const auto litros = [&](const QString& agregado, const QString& condicao) {
        return QStringLiteral("(SELECT %1(M.Qt_Litros) FROM Tanque T JOIN MedidaTanque M ON M.Tp_MedidaTanque = "
                              "T.Tp_MedidaTanque WHERE T.Cd_PessoaUsuaria = 1 AND T.No_Tanque = %2%3)")
            .arg(agregado, n(a.codigo), condicao);
    };
    // An upper bound asks for the greatest measure strictly below it, a lower bound for the least
    // strictly above it. The bound is first rounded to whole litres, halves going to the even
    // number in the default rounding mode: 4124.5 becomes 4124.
    const QString primeiro =
        a.maximo > 0 ? litros(QStringLiteral("MAX"), QStringLiteral(" AND M.Qt_Litros < %1").arg(qint64(std::nearbyint(a.maximo))))
                     : litros(QStringLiteral("MIN"), QStringLiteral(" AND M.Qt_Litros > %1").arg(qint64(std::nearbyint(a.minimo))));
    // With a lower bound beyond the last measure, the tank's greatest measure is the answer. An
    // upper bound below the first measure has no fallback and gives Null.
    return a.minimo > 0 ? QStringLiteral("SELECT COALESCE(%1, %2) AS Qt_Litros").arg(primeiro, litros(QStringLiteral("MAX"), {}))
                        : QStringLiteral("SELECT %1 AS Qt_Litros").arg(primeiro);
}

// The position in this list is the question's number: it must follow the order of Indice, since
// perguntas()[c.pergunta] picks the entry. A swapped pair would run one question under another's
// name and time.
const std::vector<Pergunta>& perguntas()
{
    static const std::vector<Pergunta> lista{
        {"rsPerdasESobrasDoCardex",
         [](DALLmc& d, const Argumentos& a) { return d.rsPerdasESobrasDoCardex(Data::civil(a.dia)); },
         [](const Argumentos& a) {
             return QStringLiteral("SELECT C.Cd_PessoaUsuaria, C.Cd_LancamentoCardex FROM Cardex C JOIN Produto P "
                                   "ON P.Cd_PessoaUsuaria = C.Cd_PessoaUsuaria AND P.Cd_Produto = C.Cd_Produto "
                                   "WHERE C.Cd_PessoaUsuaria = 1 AND C.Dt_Emissao = %1 AND C.No_Tipo IN (11, 14, 21, 24) "
                                   "AND P.Fl_VendBomba = 1 ORDER BY C.Cd_LancamentoCardex")
                 .arg(dia(a));
         },
         {"Cd_PessoaUsuaria", "Cd_LancamentoCardex"}},
        {"rsCombustiveis", [](DALLmc& d, const Argumentos&) { return d.rsCombustiveis(); },
         [](const Argumentos&) {
             // Not limited to a station, unlike the other statements; the station's code is
             // therefore among the columns compared.
             return QStringLiteral("SELECT Cd_PessoaUsuaria, Cd_Produto, Nm_Produto FROM Produto WHERE Fl_VendBomba <> 0");
         },
         {"Cd_PessoaUsuaria", "Cd_Produto", "Nm_Produto"}, true},
        {"rsCompras", [](DALLmc& d, const Argumentos&) { return d.rsCompras(); },
         [](const Argumentos& a) {
             // The day is matched against the delivery date; the issue date is just one of the
             // columns read.
             return QStringLiteral("SELECT N.No_Nota, N.Dt_Emissao, D.No_Tanque, D.Qt_UnidadeDescarga FROM Descarga D "
                                   "JOIN NotaEntrada N ON N.Cd_PessoaUsuaria = D.Cd_PessoaUsuaria AND N.No_Entrada = "
                                   "D.No_Entrada WHERE N.Cd_PessoaUsuaria = 1 AND D.Cd_ProdutoDescarga = %1 "
                                   "AND N.Dt_Entrega = %2")
                 .arg(n(a.produto), dia(a));
         },
         {"No_Nota", "Dt_Emissao", "No_Tanque", "Qt_UnidadeDescarga"}, true},
        {"rsComprasNoCardex", [](DALLmc& d, const Argumentos&) { return d.rsComprasNoCardex(); },
         [](const Argumentos& a) {
             // A sum without GROUP BY returns one row even on a day without purchases, and its
             // Null is compared as the text "Null".
             return QStringLiteral("SELECT SUM(Qt_Unidade) AS SomaDeQt_Unidade FROM Cardex WHERE Cd_PessoaUsuaria = 1 "
                                   "AND Cd_Produto = %1 AND Dt_Emissao = %2 AND No_Tipo = 10")
                 .arg(n(a.produto), dia(a));
         },
         {"SomaDeQt_Unidade"}},
        {"rsBicosComVendaNoDia", [](DALLmc& d, const Argumentos&) { return d.rsBicosComVendaNoDia(); },
         [](const Argumentos& a) {
             // EXISTS gives each nozzle once however many dispensings it had; a plain join would
             // repeat it per dispensing.
             return QStringLiteral("SELECT B.Cd_Bomba, B.Cd_Produto FROM Bomba B WHERE B.Cd_PessoaUsuaria = 1 "
                                   "AND B.Cd_Produto = %1 AND EXISTS (SELECT 1 FROM Abastecimento A WHERE "
                                   "A.Cd_PessoaUsuaria = 1 AND A.De_EnderecoLogicoBico = B.De_EnderecoLogicoBico "
                                   "AND A.Dt_Termino >= %2 AND A.Dt_Termino <= %3)")
                 .arg(n(a.produto), dia(a), fimDoDia(a));
         },
         {"Cd_Bomba", "Cd_Produto"}, true},
        {"rsVendaDoBicoNoDia", [](DALLmc& d, const Argumentos& a) { return d.rsVendaDoBicoNoDia(a.codigo); },
         [](const Argumentos& a) {
             // The counter and the dispensing's code break ties between equal end times. The order
             // must be fully settled because texto does not sort this question's rows.
             return doBico(a, QStringLiteral("A.No_EncerranteFechamento, A.Qt_Litros"),
                           QStringLiteral(" ORDER BY A.Dt_Termino, A.No_Contador, A.Cd_Abastecimento"));
         },
         {"No_EncerranteFechamento", "Qt_Litros"}},
        {"rsTanquesLigadosAoBico", [](DALLmc& d, const Argumentos& a) { return d.rsTanquesLigadosAoBico(a.codigo); },
         [](const Argumentos& a) {
             // Nozzle and tank meet through the pipe system, so one nozzle can give several tanks.
             return QStringLiteral("SELECT T.No_Tanque FROM Bomba B JOIN Tanque T ON T.Cd_PessoaUsuaria = "
                                   "B.Cd_PessoaUsuaria AND T.Cd_SisTubulacao = B.Cd_SisTubulacao WHERE "
                                   "B.Cd_PessoaUsuaria = 1 AND B.Cd_Bomba = %1 ORDER BY T.No_Tanque")
                 .arg(n(a.codigo));
         },
         {"No_Tanque"}},
        {"rsTanquesLigadosAoSistemaDeTubulacao",
         [](DALLmc& d, const Argumentos& a) { return d.rsTanquesLigadosAoSistemaDeTubulacao(a.codigo); },
         [](const Argumentos& a) {
             return QStringLiteral("SELECT No_Tanque, Qt_Capacidade FROM Tanque WHERE Cd_PessoaUsuaria = 1 "
                                   "AND Cd_SisTubulacao = %1 ORDER BY No_Tanque")
                 .arg(n(a.codigo));
         },
         {"No_Tanque", "Qt_Capacidade"}},
        {"rsSomaDasAfericoesDoBicoNoDia",
         [](DALLmc& d, const Argumentos& a) { return d.rsSomaDasAfericoesDoBicoNoDia(a.codigo); },
         [](const Argumentos& a) {
             // Same rows as rsSomaDasVendasDoBicoNoDia but with the opposite test on Ic_Afericao,
             // so a dispensing counts in one of the two sums and not in both.
             return doBico(a, QStringLiteral("SUM(A.Qt_Litros) AS SomaQt_Litros"), QStringLiteral(" AND A.Ic_Afericao <> 0"));
         },
         {"SomaQt_Litros"}},
        {"rsSomaDasVendasDoBicoNoDia",
         [](DALLmc& d, const Argumentos& a) { return d.rsSomaDasVendasDoBicoNoDia(a.codigo); },
         [](const Argumentos& a) {
             return doBico(a, QStringLiteral("SUM(A.Qt_Litros) AS SomaQt_Litros"), QStringLiteral(" AND A.Ic_Afericao = 0"));
         },
         {"SomaQt_Litros"}},
        {"rsSomaDosValoresVendidosDoProdutoNoDiaEmMoeda",
         [](DALLmc& d, const Argumentos&) { return d.rsSomaDosValoresVendidosDoProdutoNoDiaEmMoeda(); },
         [](const Argumentos& a) { return valorDesde(a, a.dia); }, {"SomaDeVl_Venda"}},
        {"rsPrecosCombustivel", [](DALLmc& d, const Argumentos&) { return d.rsPrecosCombustivel(); },
         [](const Argumentos& a) {
             // DISTINCT leaves one row per price charged that day, in rising order, however many
             // dispensings share it.
             return QStringLiteral("SELECT DISTINCT A.Vl_Preco FROM Abastecimento A JOIN Bomba B ON B.Cd_PessoaUsuaria = "
                                   "A.Cd_PessoaUsuaria AND B.De_EnderecoLogicoBico = A.De_EnderecoLogicoBico WHERE "
                                   "A.Cd_PessoaUsuaria = 1 AND B.Cd_Produto = %1 AND A.Dt_Termino >= %2 "
                                   "AND A.Dt_Termino <= %3 ORDER BY A.Vl_Preco")
                 .arg(n(a.produto), dia(a), fimDoDia(a));
         },
         {"Vl_Preco"}},
        {"rsSomaDosValoresVendidosDoProdutoNoMesEmMoeda",
         [](DALLmc& d, const Argumentos&) { return d.rsSomaDosValoresVendidosDoProdutoNoMesEmMoeda(); },
         [](const Argumentos& a) { return valorDesde(a, QDate(a.dia.year(), a.dia.month(), 1)); }, {"SomaDeVl_Venda"}},
        {"rsSistemasDeTubulacaoDoProduto",
         [](DALLmc& d, const Argumentos&) { return d.rsSistemasDeTubulacaoDoProduto(); },
         [](const Argumentos& a) {
             return QStringLiteral("SELECT Cd_SisTubulacao, Qt_Diferenca FROM SisTubulacao WHERE Cd_PessoaUsuaria = 1 "
                                   "AND Cd_Produto = %1")
                 .arg(n(a.produto));
         },
         {"Cd_SisTubulacao", "Qt_Diferenca"}, true},
        {"EstoqueParaSistemaDeTubulacao",
         [](DALLmc& d, const Argumentos& a) { return d.EstoqueParaSistemaDeTubulacao(a.codigo); },
         [](const Argumentos& a) {
             // Reads the rows that PostoDoLivro::escreverDia adds for each day.
             return QStringLiteral("SELECT Qt_Estoque FROM EstoqueSisTubulacao WHERE Cd_PessoaUsuaria = 1 "
                                   "AND Dt_Estoque = %1 AND Cd_SisTubulacao = %2")
                 .arg(dia(a), n(a.codigo));
         },
         {"Qt_Estoque"}},
        {"EstoqueParaTanque",
         [](DALLmc& d, const Argumentos& a) { return d.EstoqueParaTanque(a.codigo, a.maximo, a.minimo); },
         estrapeamento, {"Qt_Litros"}},
    };
    return lista;
}

// Numbers the entries of perguntas(), in the same order. Perguntas stays last because it is the
// count: it sizes Caminho::ns and ends main's printing loop. A new question needs its name here
// and its entry there at the same position.
enum Indice {
    PerdasESobras, Combustiveis, Compras, ComprasNoCardex, BicosComVenda, VendaDoBico, TanquesDoBico, TanquesDoSistema,
    Afericoes, Vendas, ValorDoDia, Precos, ValorDoMes, Sistemas, EstoqueDoSistema, EstoqueDoTanque, Perguntas
};

struct Chamada {
    Indice pergunta;
    Argumentos argumentos;
};

// The database, the system with its open connection, the month's rows and the list of calls,
// shared by both paths. Members are destroyed in reverse order, so posto goes before sistema,
// whose connection it was built on.
struct Banco {
    teste::BancoDeTeste banco;
    VOSistema sistema;
    VOEmpresaUsuaria empresa;
    std::unique_ptr<PostoDoLivro> posto;
    std::vector<Chamada> chamadas;

    Banco()
    {
        // The steps depend on each other: the system is pointed at the test database before its
        // connection opens, and the tables are created before the station writes into them.
        banco.apontar(sistema);
        empresa.setCd_PessoaUsuaria(1);
        sistema.setObVOEmpresaUsuaria(&empresa);
        Catalogo::padrao().tornarAtual();
        sistema.AbrirConexao(QStringLiteral("Bench"));
        CriadorBanco(Catalogo::padrao()).criar(sistema.ConnectionDb());
        TamanhoDoPosto tamanho;
        tamanho.abastecimentosPorDia = Escala::de(250, 40);
        posto = std::make_unique<PostoDoLivro>(sistema.ConnectionDb(), 1, tamanho);
        posto->cadastrar();
        posto->escreverDias(primeiroDia, dias);
        // Last, because the plan is drawn from the fuels, nozzles, pipe systems and tanks that
        // posto lists.
        planejar();
    }

    // The month's questions in a fuel book's order: the day's losses and the
    // fuels, then for each fuel its purchases, nozzles, values, prices,
    // pipe systems and tanks.
    void planejar()
    {
        // The plan is made once and both paths walk it in the same order, so answer i of one
        // belongs beside answer i of the other.
        for (int d = 0; d < dias; ++d) {
            const QDate dia = primeiroDia.addDays(d);
            // Product 0, as this question and the next are not asked about one fuel.
            chamadas.push_back({PerdasESobras, {0, dia}});
            chamadas.push_back({Combustiveis, {0, dia}});
            for (const PostoDeBancada::Combustivel& c : posto->combustiveis())
                planejarCombustivel(c.produto, dia);
        }
    }

    // Adds 7 questions for the fuel, 4 for each of its nozzles, 2 for each pipe system and 2 for
    // each tank. With 4 fuels, 16 nozzles, 4 systems and 8 tanks that makes 28 + 64 + 8 + 16 = 116
    // a day, and 118 with the day's own two.
    void planejarCombustivel(int32_t produto, const QDate& dia)
    {
        for (Indice i : {Compras, ComprasNoCardex, BicosComVenda})
            chamadas.push_back({i, {produto, dia}});
        for (const PostoDeBancada::Bico& b : posto->bicos())
            if (b.produto == produto)
                for (Indice i : {VendaDoBico, TanquesDoBico, Afericoes, Vendas})
                    chamadas.push_back({i, {produto, dia, b.codigo}});
        for (Indice i : {ValorDoDia, Precos, ValorDoMes, Sistemas})
            chamadas.push_back({i, {produto, dia}});
        for (const PostoDeBancada::SistemaDeTubulacao& s : posto->sistemas())
            if (s.produto == produto)
                for (Indice i : {TanquesDoSistema, EstoqueDoSistema})
                    chamadas.push_back({i, {produto, dia, s.codigo}});
        for (const PostoDeBancada::Tanque& t : posto->tanques())
            if (t.produto == produto) {
                // Varies with day and tank so that the look-up lands in different places: tank 1
                // on day 1 gives 4000 + 123.5 + 1 = 4124.5.
                const double estoque = 4000 + dia.day() * 123.5 + t.numero;
                // The same figure is asked first as the upper bound and then as the lower one, so
                // both branches of the strapping look-up run for each tank.
                chamadas.push_back({EstoqueDoTanque, {produto, dia, t.numero, estoque, 0}});
                chamadas.push_back({EstoqueDoTanque, {produto, dia, t.numero, 0, estoque}});
            }
    }
};

Banco& banco()
{
    // Built on first use. Both benchmarks call banco() before their timed loop starts, so creating
    // and filling the database is not measured.
    static Banco b;
    return b;
}

// The rows as text, the book's columns only; sorted when the question has
// no order.
QString texto(db::Recordset& rs, const Pergunta& p)
{
    QStringList linhas;
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList valores;
        for (const QString& coluna : p.colunas) {
            const Variant v = rs.valor(coluna);
            // Twelve significant digits hide how each path types a figure and the noise of binary
            // sums: an integer 5 and a double 5.0 both give "5", and 0.1 + 0.2 gives "0.3".
            valores << (v.ehNull()                     ? QStringLiteral("Null")
                        : v.tipo() == VarType::String ? v.paraString()
                        : v.tipo() == VarType::Date   ? v.paraData().toString(Qt::ISODate)
                                                      : QString::number(v.paraDouble(), 'g', 12));
        }
        linhas << valores.join(QLatin1Char('|'));
    }
    if (p.semOrdem)
        linhas.sort();
    // No rows give an empty text, while a single null gives "Null", so the two cases do not pass
    // for each other.
    return linhas.join(QLatin1Char('\n'));
}

// What one path leaves for main: the benchmarks fill it, main compares the answers and prints the
// averages.
struct Caminho {
    // Nanoseconds per question, added up over every month run; main divides them by vezes.
    std::array<double, Perguntas> ns{};
    int64_t vezes = 0;
    QStringList respostas;  // of the last month
};
Caminho pelaDAL;
Caminho aMao;

// Runs the whole plan once per iteration, with responder supplying the record set for each call.
// Both paths share this loop, so they bear the same cost for timing and for turning rows into
// text.
template <class Responder>
void mes(benchmark::State& state, Caminho& caminho, Responder responder)
{
    Banco& b = banco();
    for (auto _ : state) {
        // Keeps one month of answers however many iterations run; without it the two lists would
        // differ in length whenever the iteration counts differ.
        caminho.respostas.clear();
        for (const Chamada& c : b.chamadas) {
            // A wall clock, so the time spent waiting for the database server counts too.
            QElapsedTimer t;
            t.start();
            db::Recordset rs = responder(c);
            caminho.respostas << texto(rs, perguntas()[c.pergunta]);
            // Taken after texto, so that walking the rows is charged to the question along with
            // running its query.
            caminho.ns[c.pergunta] += double(t.nsecsElapsed());
        }
        // Not reset between runs of the benchmark function, and neither is ns, so their quotient
        // stays a true average when the library calls the function more than once.
        ++caminho.vezes;
    }
}

void BM_MesPelaDAL(benchmark::State& state)
{
    // One object serves all the calls, created outside the timed loop.
    DALLmc dal;
    dal.setObVOSistema(&banco().sistema);
    mes(state, pelaDAL, [&](const Chamada& c) {
        // Set anew for every call, since the questions that take no arguments find their product
        // and day here. A value left from the previous call would answer for the wrong fuel or
        // day.
        VOLMC& vo = dal.ObVO();
        vo.Cd_PessoaUsuaria = 1;
        vo.Cd_Produto = c.argumentos.produto;
        vo.Dt_Lmc = Data::civil(c.argumentos.dia);
        return perguntas()[c.pergunta].nosso(dal, c.argumentos);
    });
}

void BM_MesAMao(benchmark::State& state)
{
    db::Connection& conexao = banco().sistema.ConnectionDb();
    mes(state, aMao, [&](const Chamada& c) {
        db::Recordset rs;
        // The statement's text is built inside the timed part, so composing the SQL counts for
        // this path as well.
        rs.Open(perguntas()[c.pergunta].sql(c.argumentos), &conexao, db::adOpenStatic, db::adLockReadOnly);
        return rs;
    });
}

BENCHMARK(BM_MesPelaDAL)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_MesAMao)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    RelatorDeTempos relator;
    relator.executar(argc, argv);
    // Two empty lists would be equal, so a run in which neither benchmark was executed must not
    // count as agreement.
    const bool concordam = !pelaDAL.respostas.isEmpty() && pelaDAL.respostas == aMao.respostas;
    if (!concordam) {
        // Goes up to the shorter list, as one path may have fewer answers or none. Index i also
        // finds the call in the plan, which gives the question's name; the first difference is
        // enough.
        for (qsizetype i = 0; i < qMin(pelaDAL.respostas.size(), aMao.respostas.size()); ++i)
            if (pelaDAL.respostas[i] != aMao.respostas[i]) {
                std::printf("The paths disagree on %s:\n%s\n--- by hand:\n%s\n",
                            perguntas()[banco().chamadas[size_t(i)].pergunta].nome,
                            qPrintable(pelaDAL.respostas[i]), qPrintable(aMao.respostas[i]));
                break;
            }
        std::printf("The paths disagree (%lld and %lld answers)\n", static_cast<long long>(pelaDAL.respostas.size()),
                    static_cast<long long>(aMao.respostas.size()));
    }
    std::printf("%d days, %zu questions a month\n", dias, banco().chamadas.size());
    for (int i = 0; i < Perguntas; ++i) {
        // Average milliseconds a month: 20,000,000 ns over 4 months is 5 ms. A path that did not
        // run shows 0 instead of dividing by zero, and the ratio below does the same.
        const double nosso = pelaDAL.vezes ? pelaDAL.ns[i] / double(pelaDAL.vezes) / 1e6 : 0;
        const double base = aMao.vezes ? aMao.ns[i] / double(aMao.vezes) / 1e6 : 0;
        std::printf("%-46s %9.2f ms  by hand %9.2f ms  ratio %.2f\n", perguntas()[size_t(i)].nome, nosso, base,
                    base > 0 ? nosso / base : 0);
    }
    double razao = 0;
    // The whole month's ratio comes from the benchmark library's timings, not from the
    // per-question clocks above.
    if (relator.razao("BM_MesPelaDAL", "BM_MesAMao", razao))
        std::printf("The month through DALLmc / by hand = %.2f (target: at most 2)\n", razao);
    benchmark::Shutdown();
    // The outcome of the comparison goes into the exit status, not just into the printed text.
    return relator.status(concordam);
}
