// The coupon statements per vehicle of a billed receivable on a month of
// the bench station (about 12,000 billed coupons on some 300 receivables):
// the fleet's receivable of 400 coupons of 12 vehicles read through
// DALFaturamento (grouped, analytic, synthetic, and each vehicle's lines as
// the export reads them) beside the same statements through the engine's
// own client library (sqlite3 or libpq), reading every value. Runs on the
// engine the tests use (VEXO_TEST_BD); prints the export's run and each of
// the four statements in ms with their ratios, and the engine's plans; fails
// when the two read different rows or the receivable and invoices are not
// what the station wrote.
#include "BancoDeTeste.h"
#include "Catalogo.h"
#include "Connection.h"
#include "CriadorBanco.h"
#include "DALFaturamento.h"
#include "PostoComCaixa.h"
#include "Recordset.h"
#include "VOEmpresaUsuaria.h"
#include "VOSistema.h"

#include "Escala.h"
#include "RelatorDeTempos.h"

#include <QDate>
#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <libpq-fe.h>
#include <memory>
#include <sqlite3.h>

namespace {

// The list built by consultas() holds the two paths together: index i means the same statement
// whether Banco::pelaClasse reads it through DALFaturamento or EngineClient::ler runs its SQL in
// the engine's library. Both paths reach one database, filled on the first call of banco(), with
// engine() opening its own connection to it. The timed functions read values and drop them, while
// lerPelaClasse and lerPeloCliente turn them into canonical, sorted text for main to compare.
// Counts run through engine() then check that the station's data is what the comparison assumes.
const int dias = Escala::de(30, 2);
constexpr int32_t empresa = 1;
// The SQL below spells both company and receivable as 1, so a change to either constant must be
// made in the statements too.
constexpr int32_t conta = PostoComCaixa::contaDaFrota;

// How a column's value is compared: text, number or date (the day alone).
enum class Tipo { Texto, Numero, Data };

// `colunas` needs one entry for each selected column, in order: lerPelaClasse reads as many
// columns as it has entries, and lerPeloCliente indexes it by the engine's column number.
struct Consulta {
    const char* nome;
    QString sql;
    std::vector<Tipo> colunas;
};

// Ends inside the WHERE clause with a trailing space, so that a user can append either another AND
// or an ORDER BY. The LEFT JOIN keeps coupons without a customer identification, whose last column
// is then Null; the inner joins drop lines lacking a vehicle or a product.
const QString linhasDosVeiculos = QStringLiteral(
    "SELECT Produto.Nm_Produto, CupomFiscal.Dt_Emissao, ItemCupomFiscal.Qt_Unidade, ItemCupomFiscal.Qt_KmPorLitro, "
    "ItemCupomFiscal.Vl_UnitVenda, CupomFiscal.Id_CampoExtraCF, CupomFiscal.Cd_Veiculo, Veiculo.Nm_IdCliente, "
    "CupomFiscal.No_Km, IdentificacaoDoCliente.Nm_IdentificacaoDoCliente "
    "FROM CupomFiscal "
    "INNER JOIN ItemCupomFiscal ON CupomFiscal.Cd_PessoaUsuaria = ItemCupomFiscal.Cd_PessoaUsuaria "
    "AND CupomFiscal.No_Impressora = ItemCupomFiscal.No_Impressora "
    "AND CupomFiscal.No_CupomFiscal = ItemCupomFiscal.No_CupomFiscal "
    "AND CupomFiscal.Dt_Emissao = ItemCupomFiscal.Dt_Emissao "
    "INNER JOIN Veiculo ON CupomFiscal.Cd_PessoaUsuaria = Veiculo.Cd_PessoaUsuaria "
    "AND CupomFiscal.Cd_Veiculo = Veiculo.Cd_Veiculo "
    "INNER JOIN Produto ON ItemCupomFiscal.Cd_PessoaUsuaria = Produto.Cd_PessoaUsuaria "
    "AND ItemCupomFiscal.Cd_Produto = Produto.Cd_Produto "
    "LEFT JOIN IdentificacaoDoCliente ON CupomFiscal.Cd_PessoaUsuaria = IdentificacaoDoCliente.Cd_PessoaUsuaria "
    "AND CupomFiscal.Cd_Cliente = IdentificacaoDoCliente.Cd_Cliente "
    "AND CupomFiscal.Id_CampoExtraCF = IdentificacaoDoCliente.Id_CampoExtraCF "
    "WHERE CupomFiscal.Cd_PessoaUsuaria = 1 AND CupomFiscal.Cd_ContaAReceber = 1 ");

const std::vector<Tipo> colunasDasLinhas{Tipo::Texto,  Tipo::Data,  Tipo::Numero, Tipo::Numero, Tipo::Numero,
                                         Tipo::Texto,  Tipo::Texto, Tipo::Texto,  Tipo::Numero, Tipo::Texto};

// The statements the export runs for the receivable, in its order: the
// three of the receivable, then each vehicle's lines.
std::vector<Consulta> consultas()
{
    // The first three positions are fixed: Banco::pelaClasse picks its method by them, and
    // contaDaFrotaConfere takes the first as the grouped one. The grouped statement filters in
    // HAVING, which is why Cd_ContaAReceber is among its grouping columns though it is not
    // selected.
    std::vector<Consulta> c{
        {"agrupado",
         QStringLiteral("SELECT ContaAReceber.Dt_Emissao, ContaAReceber.Vl_Debito, CupomFiscal.Cd_Veiculo, "
                        "Sum(CupomFiscal.Vl_TotalLiquido) As SomaDeVl_TotalLiquido FROM CupomFiscal "
                        "INNER JOIN ContaAReceber ON CupomFiscal.Cd_ContaAReceber = ContaAReceber.Cd_ContaAReceber "
                        "GROUP BY ContaAReceber.Dt_Emissao, ContaAReceber.Vl_Debito, CupomFiscal.Cd_Veiculo, "
                        "CupomFiscal.Cd_ContaAReceber HAVING CupomFiscal.Cd_ContaAReceber = 1"),
         {Tipo::Data, Tipo::Numero, Tipo::Texto, Tipo::Numero}},
        {"analitico", linhasDosVeiculos + QStringLiteral("ORDER BY CupomFiscal.Dt_Emissao, CupomFiscal.Cd_Veiculo"),
         colunasDasLinhas},
        {"sintetico",
         QStringLiteral("SELECT CupomFiscal.Cd_Veiculo, Veiculo.Nm_Marca, Veiculo.Nm_Cor, "
                        "Sum(ItemCupomFiscal.Qt_KmPorLitro * ItemCupomFiscal.Qt_Unidade) As Qt_KmRodado, "
                        "Sum(ItemCupomFiscal.Qt_Unidade) As Qt_Litros FROM CupomFiscal "
                        "INNER JOIN ItemCupomFiscal ON CupomFiscal.Cd_PessoaUsuaria = ItemCupomFiscal.Cd_PessoaUsuaria "
                        "AND CupomFiscal.No_Impressora = ItemCupomFiscal.No_Impressora "
                        "AND CupomFiscal.No_CupomFiscal = ItemCupomFiscal.No_CupomFiscal "
                        "AND CupomFiscal.Dt_Emissao = ItemCupomFiscal.Dt_Emissao "
                        "INNER JOIN Produto ON ItemCupomFiscal.Cd_PessoaUsuaria = Produto.Cd_PessoaUsuaria "
                        "AND ItemCupomFiscal.Cd_Produto = Produto.Cd_Produto "
                        "INNER JOIN Veiculo ON CupomFiscal.Cd_PessoaUsuaria = Veiculo.Cd_PessoaUsuaria "
                        "AND CupomFiscal.Cd_Veiculo = Veiculo.Cd_Veiculo "
                        "WHERE CupomFiscal.Cd_PessoaUsuaria = 1 AND CupomFiscal.Cd_ContaAReceber = 1 "
                        "AND Produto.Fl_VendBomba <> 0 "
                        "GROUP BY CupomFiscal.Cd_Veiculo, Veiculo.Nm_Marca, Veiculo.Nm_Cor"),
         {Tipo::Texto, Tipo::Texto, Tipo::Texto, Tipo::Numero, Tipo::Numero}}};
    // Vehicle n lands at index 3 + n, so 12 vehicles make a list of 15 statements.
    for (int n = 0; n < TamanhoDoFaturamento{}.veiculosDaFrota; ++n)
        c.push_back({"do veiculo",
                     linhasDosVeiculos
                         + QStringLiteral("AND CupomFiscal.Cd_Veiculo = '%1' "
                                          "ORDER BY CupomFiscal.Dt_Emissao, CupomFiscal.Hr_Emissao")
                               .arg(PostoComCaixa::veiculoDaFrota(n)),
                     colunasDasLinhas});
    return c;
}

// A value as both paths are compared on it.
QString canonico(Tipo tipo, const QString& texto)
{
    // The two paths may write one value differently: "12.5" and "12.500000" both become "12.5000",
    // and "2024-03-01 08:15:00" is cut to "2024-03-01". Text is compared as it stands.
    switch (tipo) {
    case Tipo::Numero:
        return QString::number(texto.toDouble(), 'f', 4);
    case Tipo::Data:
        return texto.left(10);
    case Tipo::Texto:
        break;
    }
    return texto;
}

using Linhas = std::vector<QStringList>;

// Each statement's rows, sorted: the grouped ones come in no order and the
// ordered ones tie on the items of a coupon.
struct Leitura {
    // One entry per statement in list order. The comparison goes by position, so both readers must
    // walk the list the same way and sort the rows before storing them.
    std::vector<Linhas> consultas;
    bool operator==(const Leitura&) const = default;
};

struct Banco {
    teste::BancoDeTeste banco;
    VOSistema sistema;
    VOEmpresaUsuaria dono;
    DALFaturamento dal;
    std::vector<Consulta> lista = consultas();

    // The connection is opened only once the database and the company are set, and the tables are
    // created before the station writes to them.
    Banco()
    {
        banco.apontar(sistema);
        Catalogo::padrao().tornarAtual();
        dono.setCd_PessoaUsuaria(empresa);
        sistema.setObVOEmpresaUsuaria(&dono);
        sistema.AbrirConexao(QStringLiteral("Bench"));
        CriadorBanco(Catalogo::padrao()).criar(sistema.ConnectionDb());
        TamanhoDoPosto tamanho;
        // Needed for notasConferem(), which expects invoices behind the receivables and at least
        // one purchase.
        tamanho.notasFiscais = true;
        TamanhoDoCaixa caixa;
        // Over 30 days this makes 300 receivables, next to the fleet's own.
        caixa.faturamento.contasPorDia = 10;
        PostoComCaixa posto(sistema.ConnectionDb(), empresa, tamanho, caixa);
        posto.cadastrar();
        // A fixed first day gives every run the same dates.
        posto.escreverDias(QDate(2024, 3, 1), dias);
        dal.setObVOSistema(&sistema);
    }

    // The i-th statement of the list through the class.
    db::Recordset pelaClasse(size_t i)
    {
        switch (i) {
        case 0:
            return dal.RsCuponsAgrupadosPorVeiculo(empresa, conta);
        case 1:
            return dal.RsCuponsAnalitico(empresa, conta);
        case 2:
            return dal.RsCuponsSintetico(empresa, conta);
        default:
            // Undoes the offset in consultas(): index 3 is vehicle 0 and index 14 is vehicle 11.
            return dal.RsCuponsAnaliticoDoVeiculo(empresa, conta, PostoComCaixa::veiculoDaFrota(static_cast<int>(i) - 3));
        }
    }
};

Banco& banco()
{
    static Banco b;
    return b;
}

// The engine's own client on the same database, with the text of every
// value of a statement's rows (Null as a null pointer).
class EngineClient {
public:
    using Visita = std::function<void(int coluna, const char* texto)>;
    // Virtual because the clients are owned and deleted through a pointer to this base.
    virtual ~EngineClient() = default;
    // Runs the statement and visits every value, row by row; the row ends
    // with coluna -1.
    virtual void ler(const QString& sql, const Visita& visitar) = 0;
    // The engine's plan of the statement, one line per step.
    QStringList plano(const QString& sql)
    {
        QStringList linhas;
        // Reuses ler() with the engine's prefix before the statement and keeps a single column.
        // The end-of-row call with -1 never matches, since both clients pass a column from 0 up.
        ler(m_explicar + sql, [&](int c, const char* t) {
            if (c == m_colunaDoPasso)
                linhas << QString::fromUtf8(t);
        });
        return linhas;
    }

    static std::unique_ptr<EngineClient> de(const teste::BancoDeTeste& b);

protected:
    // The engine's word for its plan and the column of its steps' text.
    EngineClient(const QString& explicar, int colunaDoPasso) : m_explicar(explicar), m_colunaDoPasso(colunaDoPasso) {}

private:
    const QString m_explicar;
    const int m_colunaDoPasso;
};

class SqliteClient : public EngineClient {
public:
    // SQLite's plan rows are id, parent, an unused column and the step's text, hence column 3.
    explicit SqliteClient(const QString& arquivo) : EngineClient(QStringLiteral("EXPLAIN QUERY PLAN "), 3)
    {
        // Read-only, so this connection cannot alter the rows the other path reads.
        if (sqlite3_open_v2(arquivo.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_db));
    }
    ~SqliteClient() override { sqlite3_close(m_db); }

    void ler(const QString& sql, const Visita& visitar) override
    {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        const int n = sqlite3_column_count(s);
        while (sqlite3_step(s) == SQLITE_ROW) {
            // SQLite converts numbers to text here and returns a null pointer for Null. The text
            // lasts only until the next step of the statement, so a visitor that keeps it must
            // copy it, as QString::fromUtf8 does.
            for (int c = 0; c < n; ++c)
                visitar(c, reinterpret_cast<const char*>(sqlite3_column_text(s, c)));
            visitar(-1, nullptr);
        }
        sqlite3_finalize(s);
    }
private:
    sqlite3* m_db = nullptr;
};

class PostgresClient : public EngineClient {
public:
    // PostgreSQL returns its plan as a single text column, hence column 0.
    explicit PostgresClient(const teste::BancoDeTeste& b) : EngineClient(QStringLiteral("EXPLAIN "), 0)
    {
        // On this engine servidor() holds host and port joined by a colon; for SQLite the same
        // method gives the database file, as de() below uses it.
        const QStringList servidor = b.servidor().split(QLatin1Char(':'));
        const QString info = QStringLiteral("host=%1 port=%2 dbname=%3 user=%4 password=%5")
                                 .arg(servidor.value(0), servidor.value(1), b.nomeBanco(), b.usuario(), b.senha());
        m_pg = PQconnectdb(info.toUtf8().constData());
        if (PQstatus(m_pg) != CONNECTION_OK)
            throw std::runtime_error(PQerrorMessage(m_pg));
    }
    ~PostgresClient() override { PQfinish(m_pg); }

    void ler(const QString& sql, const Visita& visitar) override
    {
        // PQexec fetches the whole result before the first value is visited, whereas SQLite
        // produces its rows one step at a time.
        PGresult* r = PQexec(m_pg, sql.toUtf8().constData());
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            // The message belongs to the result, so it is copied before PQclear releases it.
            const std::string erro = PQresultErrorMessage(r);
            PQclear(r);
            throw std::runtime_error(erro);
        }
        const int linhas = PQntuples(r);
        const int colunas = PQnfields(r);
        for (int l = 0; l < linhas; ++l) {
            // PQgetvalue gives an empty string for a Null, so PQgetisnull is needed to tell it
            // from an empty text.
            for (int c = 0; c < colunas; ++c)
                visitar(c, PQgetisnull(r, l, c) ? nullptr : PQgetvalue(r, l, c));
            visitar(-1, nullptr);
        }
        // Frees every text handed to the visitor, so none of those pointers may be kept past
        // ler().
        PQclear(r);
    }
private:
    PGconn* m_pg = nullptr;
};

std::unique_ptr<EngineClient> EngineClient::de(const teste::BancoDeTeste& b)
{
    if (teste::emPostgreSQL())
        return std::make_unique<PostgresClient>(b);
    return std::make_unique<SqliteClient>(b.servidor());
}

EngineClient& engine()
{
    // Calling banco() here completes the database fixture first. Statics are destroyed in reverse
    // order, so this client disconnects before the fixture goes.
    static const std::unique_ptr<EngineClient> c = EngineClient::de(banco().banco);
    return *c;
}

// The i-th statement through each path, every value visited.
void pelaClasse(size_t i)
{
    db::Recordset rs = banco().pelaClasse(i);
    const int n = rs.FieldCount();
    // Value() is asked for on every column because fetching the rows alone would leave out the
    // cost of converting them, which is part of what is measured.
    for (; !rs.Eof(); rs.MoveNext())
        for (int c = 0; c < n; ++c)
            benchmark::DoNotOptimize(rs.Fields(c).Value());
}

void peloCliente(size_t i)
{
    // The visitor does no work of its own, so the time is that of the library and the callback,
    // the base the class is held against.
    engine().ler(banco().lista[i].sql, [](int, const char* texto) { benchmark::DoNotOptimize(texto); });
}

void BM_DALFaturamento(benchmark::State& state)
{
    // One pass is the whole export, every statement of the list, not a single query.
    for (auto _ : state)
        for (size_t i = 0; i < banco().lista.size(); ++i)
            pelaClasse(i);
}

void BM_ClienteDoMotor(benchmark::State& state)
{
    for (auto _ : state)
        for (size_t i = 0; i < banco().lista.size(); ++i)
            peloCliente(i);
}

// Each statement's best time of a few runs through each path, in ms.
void imprimirTempos()
{
    // Takes the smallest time, since other activity on the machine can only lengthen a run. The
    // starting 1e9 ms merely has to exceed any real run.
    const auto melhor = [](const std::function<void()>& f) {
        double ms = 1e9;
        for (int r = 0; r < Escala::de(20, 1); ++r) {
            QElapsedTimer t;
            t.start();
            f();
            ms = std::min(ms, t.nsecsElapsed() / 1e6);
        }
        return ms;
    };
    double classe = 0, motor = 0;
    // The three statements of the receivable and the lines of the first vehicle; the remaining
    // ones differ from that fourth only in the vehicle.
    for (size_t i = 0; i < 4; ++i) {
        const double a = melhor([i] { pelaClasse(i); });
        const double b = melhor([i] { peloCliente(i); });
        classe += a;
        motor += b;
        std::printf("%-10s %8.2f ms through the class, %8.2f ms through the client\n", banco().lista[i].nome, a, b);
    }
    // The ratio is of the summed times, so a slow statement weighs more than a quick one.
    std::printf("The four: %.2f ms against %.2f ms, ratio %.2f (target: at most 1.5, under 200 ms)\n", classe, motor,
                classe / motor);
}

BENCHMARK(BM_DALFaturamento)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_ClienteDoMotor)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

QString textoDoValor(Tipo tipo, const Variant& v)
{
    // The marker must be the same as in lerPeloCliente, or every Null would count as a difference.
    if (v.ehNull())
        return QStringLiteral("<nulo>");
    if (tipo == Tipo::Data)
        return v.paraData().toString(QStringLiteral("yyyy-MM-dd"));
    // Numbers are written with 6 decimals so that canonico() still has digits to round to its 4,
    // as it does for the engine's text.
    return canonico(tipo, tipo == Tipo::Numero ? QString::number(v.paraDouble(), 'f', 6) : v.paraString());
}

Leitura lerPelaClasse(Banco& b)
{
    Leitura l;
    for (size_t i = 0; i < b.lista.size(); ++i) {
        db::Recordset rs = b.pelaClasse(i);
        const std::vector<Tipo>& tipos = b.lista[i].colunas;
        Linhas linhas;
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList linha;
            for (size_t c = 0; c < tipos.size(); ++c)
                linha << textoDoValor(tipos[c], rs.Fields(static_cast<int>(c)).Value());
            linhas.push_back(linha);
        }
        // Sorting whole rows as text removes any difference in the order in which tied or grouped
        // rows arrive. Repeated rows stay, so a missing duplicate still shows.
        std::sort(linhas.begin(), linhas.end());
        l.consultas.push_back(linhas);
    }
    return l;
}

Leitura lerPeloCliente(Banco& b)
{
    Leitura l;
    for (const Consulta& q : b.lista) {
        Linhas linhas;
        QStringList linha;
        engine().ler(q.sql, [&](int c, const char* texto) {
            // Column -1 closes a row: the collected values are stored and the list is emptied for
            // the next. Without the clear each row would also contain the ones before it.
            if (c < 0) {
                linhas.push_back(linha);
                linha.clear();
                return;
            }
            // Null is tested first, as there is no text to convert; any other value goes through
            // the same canonico() as on the class's side.
            linha << (texto ? canonico(q.colunas[static_cast<size_t>(c)], QString::fromUtf8(texto))
                            : QStringLiteral("<nulo>"));
        });
        std::sort(linhas.begin(), linhas.end());
        l.consultas.push_back(linhas);
    }
    return l;
}

int contar(const QString& deOnde)
{
    // Stays -1 if no row is visited, which no real count can be. The c == 0 test below also skips
    // the end-of-row call.
    int n = -1;
    engine().ler(QStringLiteral("SELECT COUNT(*) ") + deOnde, [&](int c, const char* t) {
        if (c == 0)
            n = QByteArray(t).toInt();
    });
    return n;
}

// The invoices as the station wrote them: one for each receivable of a day,
// for its debit, with its items; one item for each purchase invoice.
bool notasConferem()
{
    const int contas = contar(QStringLiteral("FROM ContaAReceber"));
    // Joining on the amount as well leaves out an invoice whose total differs from its
    // receivable's debit, so a wrong total shows as a missing invoice.
    const int notas = contar(QStringLiteral("FROM NotaSaida N INNER JOIN ContaAReceber R ON "
                                            "R.Cd_ContaAReceber = N.Cd_ContaAReceber AND R.Vl_Debito = N.Vl_Total"));
    const int semItens = contar(QStringLiteral("FROM NotaSaida N WHERE NOT EXISTS (SELECT 1 FROM ItemNotaSaida I "
                                               "WHERE I.No_Nota = N.No_Nota AND I.Cd_TipoNF = N.Cd_TipoNF)"));
    const int compras = contar(QStringLiteral("FROM NotaEntrada"));
    // The inner join drops items whose Cd_Cfop is not in CFOP, so such an item makes this count
    // fall short of the purchases.
    const int itensDeCompra = contar(QStringLiteral("FROM ItemNotaEntrada I INNER JOIN CFOP C ON C.Cd_Cfop = I.Cd_Cfop"));
    std::printf("%d receivables, %d invoices for their debit (%d without items), %d purchases with %d items\n",
                contas, notas, semItens, compras, itensDeCompra);
    // The fleet's receivable has no invoice, hence the 1 less: 301 receivables call for 300
    // invoices. Asking for more than one receivable and at least one purchase keeps empty tables
    // from passing.
    return contas > 1 && notas == contas - 1 && semItens == 0 && compras > 0 && itensDeCompra == compras;
}

// The fleet's receivable as the station wrote it: its coupons, their
// vehicles, and the grouped sums against its debit.
bool contaDaFrotaConfere(Banco& b, const Leitura& l)
{
    // Relies on the grouped statement being first in the list. Its columns are date, debit,
    // vehicle and sum, so [1] below is the debit and [3] the vehicle's sum.
    const Linhas& agrupado = l.consultas.front();
    double soma = 0;
    for (const QStringList& linha : agrupado)
        soma += linha[3].toDouble();
    // All rows carry the debit of the same receivable, so the first will do. With no rows, -1
    // cannot match the sum of 0.
    const double debito = agrupado.empty() ? -1 : agrupado.front()[1].toDouble();
    const int cupons = contar(QStringLiteral("FROM CupomFiscal WHERE Cd_ContaAReceber = %1").arg(conta));
    const int frota = TamanhoDoFaturamento{}.frotaACada;
    // Division rounded up, because a last incomplete group still gives the fleet a coupon: with
    // one in 30, 12,000 coupons give (12000 + 29) / 30 = 400, and 12,001 give 401.
    const int esperados = (dias * TamanhoDoCaixa{}.cupons + frota - 1) / frota;
    std::printf("Fleet receivable: %d coupons (expected %d) of %zu vehicles, sums %.2f against debit %.2f\n", cupons,
                esperados, agrupado.size(), soma, debito);
    // The sums are added as doubles, so they are held to the debit within half a cent rather than
    // exactly.
    return cupons == esperados && agrupado.size() == static_cast<size_t>(TamanhoDoFaturamento{}.veiculosDaFrota)
           && std::abs(soma - debito) < 0.005 && b.lista.size() == l.consultas.size();
}

void imprimirPlanos(Banco& b)
{
    // Stops at the first vehicle, since the other vehicles' statements have the same shape.
    for (size_t i = 0; i < 4; ++i) {
        std::printf("Plan of %s:\n", b.lista[i].nome);
        for (const QString& passo : engine().plano(b.lista[i].sql))
            std::printf("  %s\n", qPrintable(passo));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    RelatorDeTempos relator;
    relator.executar(argc, argv);
    Banco& b = banco();
    // From here on these locals hide the functions of the same names.
    const Leitura pelaClasse = lerPelaClasse(b);
    const Leitura peloCliente = lerPeloCliente(b);
    const bool mesmasLinhas = pelaClasse == peloCliente;
    const bool contaConfere = contaDaFrotaConfere(b, pelaClasse);
    // notasConferem() runs, and prints its counts, only when the rows and the fleet's receivable
    // have already agreed.
    const bool concordam = mesmasLinhas && contaConfere && notasConferem();
    for (size_t i = 0; i < b.lista.size() && i < 4; ++i)
        std::printf("%s: %zu rows through the class, %zu through the client\n", b.lista[i].nome,
                    pelaClasse.consultas[i].size(), i < peloCliente.consultas.size() ? peloCliente.consultas[i].size() : 0);
    imprimirPlanos(b);
    // Takes its own timings after the comparison, apart from the benchmark figures used for the
    // ratio below.
    imprimirTempos();
    double razao = 0;
    if (relator.razao("BM_DALFaturamento", "BM_ClienteDoMotor", razao))
        std::printf("The export's %zu statements: DALFaturamento / engine's client = %.2f\n", b.lista.size(), razao);
    benchmark::Shutdown();
    // The outcome of the checks goes into the exit code; the time targets printed above are not
    // part of `concordam`.
    return relator.status(concordam);
}
