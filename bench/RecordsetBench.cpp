// 20,000 rows (200 at the small size) written through Recordset
// AddNew/Update in one transaction and read back through a record set, beside
// the same work done with plain prepared QSqlQuery statements and with raw
// sqlite3 prepared statements, on SQLite. Prints the record set's ratio to
// each; all three must read back the rows they wrote. The baselines format
// and read dates with the layer's own routines (Qt's toString/fromString
// alone cost more than the whole record set), so the ratios measure the
// record set's own overhead.
#include "Connection.h"
#include "Currency.h"
#include "Data.h"
#include "EsquemaEmMemoria.h"
#include "Recordset.h"
#include "TiposAdo.h"
#include "ValorSql.h"

#include "Escala.h"
#include "RelatorDeTempos.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <sqlite3.h>
#include <vector>

namespace {

// The one size of the bench: dados() builds this many rows and each path checks its count against
// it after reading back.
const int linhas = Escala::de(20000, 200);

// One row of Bench in C++ types. The members stand in the ddl's column order, and the rows are
// built by position in braces, so a member added or moved has to be followed in dados(), in the
// three readers and in the ddl.
struct Linha {
    int32_t chave;
    int32_t quantidade;
    Currency preco;
    double peso;
    QDateTime movimento;
    QString nome;
    bool ativo;

    // Compares member by member, the double exactly too. The weights are multiples of 0.25, which
    // a double holds without rounding, so a faithful round trip compares equal.
    bool operator==(const Linha&) const = default;
};

// The column order counts: the two baselines read SELECT * by position, so that column 4 has to
// stay Dt_Movimento and column 6 Fl_Ativo.
const QString ddl = QStringLiteral(
    "CREATE TABLE Bench (Cd_Chave INTEGER NOT NULL, Nr_Quantidade INTEGER, Vl_Preco NUMERIC, Vl_Peso REAL, "
    "Dt_Movimento TEXT, Ds_Nome TEXT, Fl_Ativo INTEGER, CONSTRAINT PK_Bench PRIMARY KEY (Cd_Chave))");

// The rows each path writes and the reference main compares with. They are built on the first call
// and shared after it.
const std::vector<Linha>& dados()
{
    static const std::vector<Linha> lista = [] {
        std::vector<Linha> l;
        const QDateTime inicio = Data::civil(QDate(2024, 1, 1), QTime(8, 0));
        // For i = 3: key 4, quantity 3, deUnidades(37035), weight 0.75, 08:01:51 on the first day
        // (111 seconds on), "Produto número 3", not active. Keys start at 1, which leaves 0 free
        // for the record set's empty query. Quantities begin again from 0 at i = 97.
        for (int i = 0; i < linhas; ++i)
            l.push_back({i + 1, i % 97, Currency::deUnidades(i * 12345LL), i * 0.25, inicio.addSecs(i * 37),
                         QStringLiteral("Produto número %1").arg(i), i % 2 == 0});
        return l;
    }();
    return lista;
}

// The types SQLite's own columns don't tell: Dt_Movimento is TEXT in the ddl and a Date here,
// Fl_Ativo an INTEGER and a Boolean. Names and order follow the ddl. It is a static because
// BM_Recordset installs its address.
const db::EsquemaEmMemoria& esquema()
{
    static const db::EsquemaEmMemoria e = [] {
        using db::InfoColuna;
        db::EsquemaEmMemoria s;
        s.adicionarTabela(QStringLiteral("Bench"),
                          {
                              {QStringLiteral("Cd_Chave"), VarType::Long, db::adInteger, 0, false},
                              {QStringLiteral("Nr_Quantidade"), VarType::Long, db::adInteger, 0, true},
                              {QStringLiteral("Vl_Preco"), VarType::Currency, db::adCurrency, 0, true},
                              {QStringLiteral("Vl_Peso"), VarType::Double, db::adDouble, 0, true},
                              {QStringLiteral("Dt_Movimento"), VarType::Date, db::adDate, 0, true},
                              {QStringLiteral("Ds_Nome"), VarType::String, db::adVarChar, 60, true},
                              {QStringLiteral("Fl_Ativo"), VarType::Boolean, db::adBoolean, 0, true},
                          },
                          {QStringLiteral("Cd_Chave")});
        return s;
    }();
    return e;
}

// The rows each path read back, after its last pass.
std::map<std::string, std::vector<Linha>> lidasPorCaminho;

// The table as a record set reads it, outside the timing: the timed pass
// only touches each field's value.
std::vector<Linha> lerPeloRecordset(db::Connection& c)
{
    std::vector<Linha> l;
    db::Recordset rs;
    // Ordered by key, as dados() is, because the vectors are compared element by element.
    rs.Open(QStringLiteral("SELECT * FROM Bench ORDER BY Cd_Chave"), &c);
    for (; !rs.Eof(); rs.MoveNext())
        l.push_back({rs.valor(QStringLiteral("Cd_Chave")).paraLong(), rs.valor(QStringLiteral("Nr_Quantidade")).paraLong(),
                     rs.valor(QStringLiteral("Vl_Preco")).paraCurrency(), rs.valor(QStringLiteral("Vl_Peso")).paraDouble(),
                     rs.valor(QStringLiteral("Dt_Movimento")).paraData(), rs.valor(QStringLiteral("Ds_Nome")).paraString(),
                     rs.valor(QStringLiteral("Fl_Ativo")).paraBoolean()});
    return l;
}

// Writes by AddNew/Update, then walks a second record set over the same table. Only the value
// reads are timed; the rows kept for the comparison are read once after the loop, from the table
// the last pass left.
void BM_Recordset(benchmark::State& state)
{
    QTemporaryDir pasta;
    db::Esquema::instalar(&esquema());
    db::Connection c;
    // The file is created first; the connection string then names the same rs.db.
    db::Connection::criarBancoSQLite(pasta.path() + QStringLiteral("/rs.db"));
    c.setConnectionString(QStringLiteral("Provider=SQLite;Data Source=%1/rs.db;").arg(pasta.path()));
    c.Open();
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh table for each pass, made while the clock stands: keys 1 and up would otherwise
        // collide with the pass before on the primary key.
        c.Execute(QStringLiteral("DROP TABLE IF EXISTS Bench"));
        c.Execute(ddl);
        state.ResumeTiming();

        c.BeginTrans();
        db::Recordset rs;
        // No row has key 0, so this opens an empty set that serves only to add rows, with nothing
        // to fetch first.
        rs.Open(QStringLiteral("SELECT * FROM Bench WHERE Cd_Chave = 0"), &c, db::adOpenKeyset, db::adLockOptimistic);
        for (const Linha& l : dados()) {
            rs.AddNew();
            rs.Fields(QStringLiteral("Cd_Chave")).setValue(l.chave);
            rs.Fields(QStringLiteral("Nr_Quantidade")).setValue(l.quantidade);
            rs.Fields(QStringLiteral("Vl_Preco")).setValue(l.preco);
            rs.Fields(QStringLiteral("Vl_Peso")).setValue(l.peso);
            rs.Fields(QStringLiteral("Dt_Movimento")).setValue(l.movimento);
            rs.Fields(QStringLiteral("Ds_Nome")).setValue(l.nome);
            rs.Fields(QStringLiteral("Fl_Ativo")).setValue(l.ativo);
            rs.Update();
        }
        rs.Close();
        c.CommitTrans();

        db::Recordset leitura;
        leitura.Open(QStringLiteral("SELECT * FROM Bench"), &c);
        for (; !leitura.Eof(); leitura.MoveNext())
            for (int i = 0; i < leitura.FieldCount(); ++i)
                benchmark::DoNotOptimize(leitura.Fields(i).Value());
        if (leitura.RecordCount() != linhas)
            state.SkipWithError("wrong row count");
    }
    lidasPorCaminho["Recordset"] = lerPeloRecordset(c);
    c.Close();
    // Taken away by the same static call that installed it, once the connection is closed, so that
    // the table's schema doesn't stay in force after this path.
    db::Esquema::instalar(nullptr);
}

void BM_QSqlQuery(benchmark::State& state)
{
    QTemporaryDir pasta;
    {
        // The handle and its queries live in this inner block so that they are gone before
        // removeDatabase below; Qt warns of a connection still in use otherwise.
        QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        banco.setDatabaseName(pasta.path() + QStringLiteral("/qt.db"));
        banco.open();
        QSqlQuery q(banco);
        // The same three settings as the raw sqlite3 path, so that both pay alike for their
        // commit. They come before BEGIN because SQLite doesn't change them inside a transaction.
        q.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        q.exec(QStringLiteral("PRAGMA synchronous = FULL"));
        q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        for (auto _ : state) {
            state.PauseTiming();
            q.exec(QStringLiteral("DROP TABLE IF EXISTS Bench"));
            q.exec(ddl);
            state.ResumeTiming();

            // Takes the write lock at once and makes the inserts one commit; without it each
            // insert would commit, and sync, by itself.
            q.exec(QStringLiteral("BEGIN IMMEDIATE"));
            QSqlQuery insert(banco);
            insert.prepare(QStringLiteral("INSERT INTO Bench (Cd_Chave, Nr_Quantidade, Vl_Preco, Vl_Peso, Dt_Movimento, "
                                          "Ds_Nome, Fl_Ativo) VALUES (?, ?, ?, ?, ?, ?, ?)"));
            for (const Linha& l : dados()) {
                insert.bindValue(0, l.chave);
                insert.bindValue(1, l.quantidade);
                // Bound as a double and turned back with Currency::deDouble when read. Qt counts
                // the bound places from 0, sqlite3 below from 1.
                insert.bindValue(2, l.preco.paraDouble());
                insert.bindValue(3, l.peso);
                insert.bindValue(4, db::ValorSql::textoData(l.movimento));
                insert.bindValue(5, l.nome);
                insert.bindValue(6, l.ativo ? 1 : 0);
                insert.exec();
            }
            q.exec(QStringLiteral("COMMIT"));

            QSqlQuery leitura(banco);
            // Must be set before exec; the query then needn't cache the rows it has passed.
            leitura.setForwardOnly(true);
            // No ORDER BY is needed for the comparison: a lone INTEGER primary key is SQLite's
            // rowid, and a plain scan of the table gives the rows in that order.
            leitura.exec(QStringLiteral("SELECT * FROM Bench"));
            std::vector<Linha> lidas;
            while (leitura.next()) {
                QDateTime movimento;
                db::ValorSql::lerTextoData(leitura.value(4).toString(), movimento);
                lidas.push_back({leitura.value(0).toInt(), leitura.value(1).toInt(),
                                 Currency::deDouble(leitura.value(2).toDouble()), leitura.value(3).toDouble(), movimento,
                                 leitura.value(5).toString(), leitura.value(6).toInt() != 0});
            }
            benchmark::DoNotOptimize(lidas.data());
            if (lidas.size() != size_t(linhas))
                state.SkipWithError("wrong row count");
            // Moved only after the size is checked. Each pass replaces the one before, so main
            // sees the last.
            lidasPorCaminho["QSqlQuery"] = std::move(lidas);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
}

// For statements whose rows and result code aren't wanted. The UTF-8 temporary lives until the
// call returns, which is as long as sqlite3_exec needs it.
void executar(sqlite3* banco, const QString& sql)
{
    sqlite3_exec(banco, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
}

// SQLITE_TRANSIENT makes SQLite copy the text: the byte array dies on return, before the statement
// is stepped. The length is in bytes: "Produto número 7" has 16 characters and 17 bytes.
void vincularTexto(sqlite3_stmt* s, int n, const QString& texto)
{
    const QByteArray utf8 = texto.toUtf8();
    sqlite3_bind_text(s, n, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// Copies the column's text, since SQLite's pointer holds only until the next step or finalize.
QString textoDe(sqlite3_stmt* s, int i)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)), sqlite3_column_bytes(s, i));
}

void escreverCru(sqlite3* banco)
{
    executar(banco, QStringLiteral("BEGIN IMMEDIATE"));
    sqlite3_stmt* insert = nullptr;
    // Prepared once for the whole table; the persistent flag tells SQLite that the statement will
    // be kept and reused.
    sqlite3_prepare_v3(banco,
                       "INSERT INTO Bench (Cd_Chave, Nr_Quantidade, Vl_Preco, Vl_Peso, Dt_Movimento, Ds_Nome, Fl_Ativo) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)",
                       -1, SQLITE_PREPARE_PERSISTENT, &insert, nullptr);
    for (const Linha& l : dados()) {
        // A statement already stepped refuses new bindings until it is reset. On the first row the
        // reset changes nothing.
        sqlite3_reset(insert);
        sqlite3_bind_int(insert, 1, l.chave);
        sqlite3_bind_int(insert, 2, l.quantidade);
        sqlite3_bind_double(insert, 3, l.preco.paraDouble());
        sqlite3_bind_double(insert, 4, l.peso);
        vincularTexto(insert, 5, db::ValorSql::textoData(l.movimento));
        vincularTexto(insert, 6, l.nome);
        sqlite3_bind_int(insert, 7, l.ativo ? 1 : 0);
        sqlite3_step(insert);
    }
    sqlite3_finalize(insert);
    executar(banco, QStringLiteral("COMMIT"));
}

std::vector<Linha> lerCru(sqlite3* banco)
{
    sqlite3_stmt* leitura = nullptr;
    sqlite3_prepare_v3(banco, "SELECT * FROM Bench", -1, 0, &leitura, nullptr);
    std::vector<Linha> lidas;
    // An error ends the loop just as the last row does; the caller's row count shows a short read.
    while (sqlite3_step(leitura) == SQLITE_ROW) {
        QDateTime movimento;
        db::ValorSql::lerTextoData(textoDe(leitura, 4), movimento);
        lidas.push_back({sqlite3_column_int(leitura, 0), sqlite3_column_int(leitura, 1),
                         Currency::deDouble(sqlite3_column_double(leitura, 2)), sqlite3_column_double(leitura, 3),
                         movimento, textoDe(leitura, 5), sqlite3_column_int(leitura, 6) != 0});
    }
    sqlite3_finalize(leitura);
    return lidas;
}

void BM_Sqlite3(benchmark::State& state)
{
    QTemporaryDir pasta;
    sqlite3* banco = nullptr;
    // NOMUTEX drops the connection's own locking, which suits a handle used from a single thread.
    sqlite3_open_v2(QFile::encodeName(pasta.path() + QStringLiteral("/cru.db")).constData(), &banco,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    executar(banco, QStringLiteral("PRAGMA journal_mode = WAL"));
    executar(banco, QStringLiteral("PRAGMA synchronous = FULL"));
    executar(banco, QStringLiteral("PRAGMA foreign_keys = ON"));
    for (auto _ : state) {
        state.PauseTiming();
        executar(banco, QStringLiteral("DROP TABLE IF EXISTS Bench"));
        executar(banco, ddl);
        state.ResumeTiming();

        escreverCru(banco);
        std::vector<Linha> lidas = lerCru(banco);
        benchmark::DoNotOptimize(lidas.data());
        if (lidas.size() != size_t(linhas))
            state.SkipWithError("wrong row count");
        lidasPorCaminho["sqlite3"] = std::move(lidas);
    }
    // Both statements are finalized by now; sqlite3_close refuses to close a connection that still
    // has one.
    sqlite3_close(banco);
}

// main looks the times up by these function names, so a renamed benchmark has to be renamed there
// too.
BENCHMARK(BM_Recordset)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_QSqlQuery)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);
BENCHMARK(BM_Sqlite3)->Unit(benchmark::kMillisecond)->Apply(Escala::medir);

}  // namespace

int main(int argc, char** argv)
{
    RelatorDeTempos relator;
    relator.executar(argc, argv);
    bool concordam = true;
    // A path that didn't run, left out by a filter for instance, gives an empty vector here and
    // counts as a disagreement.
    for (const char* caminho : {"Recordset", "QSqlQuery", "sqlite3"})
        concordam = concordam && lidasPorCaminho[caminho] == dados();
    if (!concordam)
        std::printf("The rows read back differ from the rows written\n");
    double razao = 0;
    // The ratio is printed only when razao says that it could fill it in.
    if (relator.razao("BM_Recordset", "BM_QSqlQuery", razao))
        std::printf("Recordset / QSqlQuery = %.2f (target: at most 2)\n", razao);
    if (relator.razao("BM_Recordset", "BM_Sqlite3", razao))
        std::printf("Recordset / raw sqlite3 = %.2f (target: at most 1.5)\n", razao);
    benchmark::Shutdown();
    return relator.status(concordam);
}
