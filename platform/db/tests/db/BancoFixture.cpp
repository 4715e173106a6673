/*
 * Gives each test a new database with the table Valores, reached through one open connection. A
 * single column list feeds both the schema installed for the layer and the CREATE TABLE sent to
 * the engine, so the two descriptions cannot drift apart. SetUp installs the schema before it
 * opens the connection, and TearDown takes it out again before the fixture that owns it is
 * destroyed. The query helpers read through short-lived recordsets, so no cursor stays open
 * between checks.
 */
#include "BancoFixture.h"
#include "Recordset.h"
#include "TiposAdo.h"

#include <QSqlQuery>

using namespace db;

namespace {

// Only Cd_Chave refuses nulls, so a test may insert a row with the key alone. The number before
// the flag is the text width, used by Ds_Texto and 0 elsewhere.
QList<InfoColuna> colunasValores()
{
    return {
        {QStringLiteral("Cd_Chave"), VarType::Long, adInteger, 0, false},
        {QStringLiteral("Nr_Byte"), VarType::Byte, adUnsignedTinyInt, 0, true},
        {QStringLiteral("Nr_Integer"), VarType::Integer, adSmallInt, 0, true},
        {QStringLiteral("Nr_Long"), VarType::Long, adInteger, 0, true},
        {QStringLiteral("Tx_Single"), VarType::Single, adSingle, 0, true},
        {QStringLiteral("Vl_Double"), VarType::Double, adDouble, 0, true},
        {QStringLiteral("Vl_Moeda"), VarType::Currency, adCurrency, 0, true},
        {QStringLiteral("Dt_Data"), VarType::Date, adDate, 0, true},
        {QStringLiteral("Ds_Texto"), VarType::String, adVarChar, 40, true},
        {QStringLiteral("Fl_Logico"), VarType::Boolean, adBoolean, 0, true},
    };
}

// Ds_Texto, for example, becomes varchar(40) on PostgreSQL and TEXT on SQLite. A Boolean is stored
// as a small integer on both engines, which lets the tests write 1 and 0 as literals.
QString tipoSql(const InfoColuna& c, bool pg)
{
    switch (c.tipo) {
    case VarType::Byte: case VarType::Integer: case VarType::Boolean: return pg ? "smallint" : "INTEGER";
    case VarType::Long: return pg ? "integer" : "INTEGER";
    case VarType::Single: return pg ? "real" : "REAL";
    case VarType::Double: return pg ? "double precision" : "REAL";
    case VarType::Currency: return pg ? "numeric(19,4)" : "NUMERIC";
    case VarType::Date: return pg ? "timestamp(0)" : "TEXT";
    default: return pg ? QStringLiteral("varchar(%1)").arg(c.largura) : "TEXT";
    }
}

}  // namespace

void BancoFixture::SetUp()
{
    banco = std::make_unique<teste::BancoDeTeste>();
    if (!banco->disponivel())
        GTEST_SKIP() << "engine under test not available";
    esquema.adicionarTabela(QStringLiteral("Valores"), colunasValores(), {QStringLiteral("Cd_Chave")});
    Esquema::instalar(&esquema);
    conexao.setConnectionString(banco->stringConexao());
    conexao.Open();
    conexao.Execute(ddlValores());
}

void BancoFixture::TearDown()
{
    Esquema::instalar(nullptr);
    // GoogleTest runs TearDown even after a skipped SetUp, so the connection may never have been
    // opened.
    if (conexao.State() == adStateOpen) {
        // Close refuses while a transaction is open, so one left behind by a test that stopped
        // early is rolled back first.
        if (conexao.emTransacao())
            conexao.RollbackTrans();
        conexao.Close();
    }
}

QString stringCom(const QString& servidor, const QString& banco, const QString& usuario, const QString& senha)
{
    return QStringLiteral("Provider=PostgreSQL;Data Source=%1;Initial Catalog=%2;User ID=%3;Password=%4;")
        .arg(servidor, banco, usuario, senha);
}

QString BancoFixture::ddlValores() const
{
    const bool pg = teste::emPostgreSQL();
    QStringList colunas;
    for (const InfoColuna& c : colunasValores())
        colunas << c.nome + QLatin1Char(' ') + tipoSql(c, pg) + (c.anulavel ? QString() : QStringLiteral(" NOT NULL"));
    return QStringLiteral("CREATE TABLE Valores (%1, CONSTRAINT PK_Valores PRIMARY KEY (Cd_Chave))")
        .arg(colunas.join(QStringLiteral(", ")));
}

int BancoFixture::contar(const QString& sql)
{
    Recordset rs;
    rs.Open(sql, &conexao);
    return rs.Fields(0).Value().paraLong();
}

std::set<int> BancoFixture::chaves(const QString& condicao)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT Cd_Chave FROM Valores%1 ORDER BY Cd_Chave")
                .arg(condicao.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicao),
            &conexao);
    std::set<int> lidas;
    for (; !rs.Eof(); rs.MoveNext())
        lidas.insert(rs.Fields(0).Value().paraLong());
    return lidas;
}

QString BancoFixture::valorDe(Connection& c, const QString& sql)
{
    Recordset rs;
    rs.Open(sql, &c);
    return rs.Fields(0).Value().paraString();
}

QSqlDatabase BancoFixture::ligacaoDoDriver(Connection& c)
{
    const QString processo = valorDe(c, QStringLiteral("SELECT pg_backend_pid()"));
    for (const QString& nome : QSqlDatabase::connectionNames()) {
        // The false keeps Qt from opening a closed connection as a side effect of the search.
        QSqlDatabase banco = QSqlDatabase::database(nome, false);
        if (!banco.isOpen())
            continue;
        QSqlQuery q(banco);
        // Each open handle is asked for its own backend's process, and the one that answers with
        // the number the layer's connection gave is the match.
        if (q.exec(QStringLiteral("SELECT pg_backend_pid()")) && q.next() && q.value(0).toString() == processo)
            return banco;
    }
    ADD_FAILURE() << "no handle of process " << processo.toStdString();
    return {};
}
