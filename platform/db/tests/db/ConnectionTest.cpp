/*
 * Exercises a connection's whole life on the engine under test: opening, settings, statements,
 * transactions, closing, and a server link that falls. Most tests provoke an error on purpose,
 * check its number, source and text, and then use the connection again to show what state the
 * failure left. Row counts at the end tell which work was kept. Several tests also watch counters
 * shared by the process, such as open handles and round trips, and these are compared as
 * differences or against a snapshot because other connections add to them.
 */
#include "BancoFixture.h"
#include "Command.h"
#include "DerrubarLigacao.h"
#include "ErroLancado.h"
#include "InstrucaoPostgreSQL.h"
#include "LigacaoSQLite.h"
#include "MapaErros.h"
#include "PastaDeTrabalhoTemporaria.h"
#include "Recordset.h"
#include "ReservaPostgreSQL.h"
#include "ReservaSQLite.h"
#include "TiposAdo.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTimeZone>

using namespace db;
using teste::erroDe;

namespace {

// No test stores key 0, so the query brings an empty recordset that serves only to add a row. Key
// 1 is stored with the text "linha 1". A duplicate key is reported when Update writes, not at
// AddNew.
void inserir(Connection& c, int chave)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM Valores WHERE Cd_Chave = 0"), &c, adOpenKeyset, adLockOptimistic);
    rs.AddNew();
    rs.Fields(QStringLiteral("Cd_Chave")).setValue(int32_t(chave));
    rs.Fields(QStringLiteral("Ds_Texto")).setValue(QStringLiteral("linha %1").arg(chave));
    rs.Update();
}

}  // namespace

class ConnectionBanco : public BancoFixture {};

TEST_F(ConnectionBanco, ChaveDuplicadaNaTransacaoDeixaATransacaoUtilizavel)
{
    conexao.BeginTrans();
    inserir(conexao, 1);
    const Erro pelaGravacao = erroDe([&] { inserir(conexao, 1); });
    EXPECT_EQ(pelaGravacao.numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_EQ(pelaGravacao.fonte(), QStringLiteral("Recordset.Update"));
    // The same violation is provoked through a plain statement, since a recordset's write and
    // Execute report different sources but must give the same number.
    const Erro pelaInstrucao =
        erroDe([&] { conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (1)")); });
    EXPECT_EQ(pelaInstrucao.numero(), ErroNumero::ViolacaoIntegridade);
    EXPECT_TRUE(pelaInstrucao.descricao().contains(QStringLiteral("INSERT INTO Valores")))
        << pelaInstrucao.descricao().toStdString();

    // On PostgreSQL this insert would be refused if either failure above had left the transaction
    // aborted.
    inserir(conexao, 2);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Valores")), 2);
    conexao.CommitTrans();
    EXPECT_FALSE(conexao.emTransacao());
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Valores")), 2);
}

namespace {

// A statement as the program runs them, on the row of a key.
struct Passo {
    const char* nome;
    std::function<void(Connection&, int chave)> rodar;
    // True when the step adds a row. It picks the steps that can fail on a duplicate key and
    // decides the expected row count.
    bool grava;
};

QString inserirTexto(int chave)
{
    return QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (%1)").arg(chave);
}

// The reading steps and the time-out ignore the key or merely compare with it, so they can be run
// with any key and leave the table as it was.
const Passo passosDoPrograma[] = {
    {"texto", [](Connection& c, int k) { c.Execute(inserirTexto(k)); }, true},
    {"texto contando linhas",
     [](Connection& c, int k) {
         int linhas = 0;
         c.Execute(inserirTexto(k), linhas);
     },
     true},
    {"valor ligado",
     [](Connection& c, int k) {
         Command cmd(&c, QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (?)"));
         cmd.adicionarParametro(adInteger, int32_t(k));
         cmd.Execute();
     },
     true},
    {"consulta",
     [](Connection& c, int) {
         Recordset rs;
         rs.Open(QStringLiteral("SELECT COUNT(*) FROM Valores"), &c);
     },
     false},
    {"consulta com valor",
     [](Connection& c, int k) {
         Recordset rs;
         rs.Open(QStringLiteral("SELECT COUNT(*) FROM Valores WHERE Cd_Chave <> ?"), {Variant(k)}, &c);
     },
     false},
    {"tempo de comando", [](Connection& c, int) { c.setCommandTimeout(17); }, false},
};

}  // namespace

// Whatever ran before it in the transaction (nothing, a write or a read by
// text or with values, a time-out), a statement that fails twice undoes
// itself alone: what ran before is kept, the transaction goes on and commits.
TEST_F(ConnectionBanco, FalhaNaTransacaoDesfazSoAInstrucaoQueFalhou)
{
    conexao.Execute(inserirTexto(1));
    // The null pointer stands for a transaction in which nothing ran before the failing statement.
    std::vector<const Passo*> antes{nullptr};
    for (const Passo& p : passosDoPrograma)
        antes.push_back(&p);
    // Seven beginnings, nothing or one of the six steps, meet each of the three writing steps,
    // which makes 21 transactions.
    for (const Passo* anterior : antes) {
        for (const Passo& falho : passosDoPrograma) {
            if (!falho.grava)
                continue;
            SCOPED_TRACE(std::string(anterior ? anterior->nome : "nada") + " antes, falha por " + falho.nome);
            // An earlier round may have left 17 seconds, which would hide whether this round's own
            // time-out was kept.
            conexao.setCommandTimeout(30);
            conexao.BeginTrans();
            if (anterior)
                anterior->rodar(conexao, 2);
            // Key 1 exists from before the transaction, so each try is a duplicate. The second try
            // starts from the state the first one's undoing left, which is where a savepoint used
            // up too early would show.
            for (int vez = 0; vez < 2; ++vez)
                EXPECT_EQ(erroDe([&] { falho.rodar(conexao, 1); }).numero(), ErroNumero::ViolacaoIntegridade);
            falho.rodar(conexao, 3);
            conexao.Execute(inserirTexto(4));
            conexao.CommitTrans();
            // Keys 1, 3 and 4 are there in any case, and key 2 joins them only when the step
            // before was a write: 4 rows or 3.
            const bool gravou = anterior && anterior->grava;
            EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Valores")), gravou ? 4 : 3);
            if (teste::emPostgreSQL() && anterior && std::string(anterior->nome) == "tempo de comando") {
                // PostgreSQL takes back a SET when it rolls back to a savepoint set before it.
                // Reading 17s here shows that the undoing went no further than the failed
                // statement.
                EXPECT_EQ(valorDe(conexao, QStringLiteral("SHOW statement_timeout")), QStringLiteral("17s"));
            }
            // Key 1 stays, because the next round needs it for its duplicate.
            conexao.Execute(QStringLiteral("DELETE FROM Valores WHERE Cd_Chave > 1"));
            // After a failed check the transaction may still be open or the rows wrong, and the
            // rounds that follow would only repeat the noise.
            if (HasFailure())
                return;
        }
    }
}

// Inside a transaction on a server, a statement goes with its savepoint in
// one round trip; one with values bound after another such goes after the
// round trip that renews the savepoint; a failure costs one more, the undoing;
// the first one's savepoint comes with the BEGIN.
TEST_F(ConnectionBanco, InstrucaoNaTransacaoVaiComSeuPontoDeSalvamento)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "an SQLite file is read in the process, with no round trips";
    // Looks a step up by its name and returns a copy of its function. An unknown name records a
    // failure and gives an empty function, which throws when it is called.
    const auto passo = [](const char* nome) {
        for (const Passo& p : passosDoPrograma)
            if (std::string(p.nome) == nome)
                return p.rodar;
        ADD_FAILURE() << nome;
        return std::function<void(Connection&, int)>();
    };
    // Wraps a step so that it ignores the key it is given and uses key 1, which is already stored.
    // The violation is checked inside, so the loop below only has to count trips.
    const auto falha = [&](const char* nome) {
        return [f = passo(nome)](Connection& c, int) {
            EXPECT_EQ(erroDe([&] { f(c, 1); }).numero(), ErroNumero::ViolacaoIntegridade);
        };
    };
    conexao.Execute(inserirTexto(1));
    struct Caso {
        const char* nome;
        std::function<void(Connection&, int)> rodar;
        // The round trips to the server that the step is expected to cost.
        qint64 idas;
    };
    // The order of the cases is part of the test, since a step's cost depends on what ran before
    // it. The query with a value, for instance, costs 2 when it is first prepared and 1 later,
    // after a failed statement.
    const Caso casos[] = {
        {"início", [](Connection& c, int) { c.BeginTrans(); }, 1},
        {"texto", passo("texto"), 1},
        {"valor ligado, preparado", passo("valor ligado"), 2},
        {"valor ligado depois de outro", passo("valor ligado"), 2},
        {"texto depois de um valor ligado", passo("texto"), 1},
        {"consulta", passo("consulta"), 1},
        {"consulta com valor, preparada", passo("consulta com valor"), 2},
        {"texto que falha", falha("texto"), 2},
        {"valor ligado que falha, esquecido", falha("valor ligado"), 3},
        {"consulta com valor depois de outra falha", passo("consulta com valor"), 1},
        {"tempo de comando", passo("tempo de comando"), 1},
        {"texto depois do tempo", passo("texto"), 1},
        {"gravação", [](Connection& c, int) { c.CommitTrans(); }, 1},
        // The BEGIN carries the first statement's savepoint, which a
        // statement with values, sent after its preparing, cannot.
        {"início de outra", [](Connection& c, int) { c.BeginTrans(); }, 1},
        {"valor ligado primeiro na transação, preparado",
         [](Connection& c, int k) {
             Command cmd(&c, QStringLiteral("INSERT INTO Valores (Cd_Chave, Ds_Texto) VALUES (?, 'primeiro')"));
             cmd.adicionarParametro(adInteger, int32_t(k));
             cmd.Execute();
         },
         2},
        {"gravação da outra", [](Connection& c, int) { c.CommitTrans(); }, 1},
    };
    // Each case gets a key of its own, from 11 on, so no write collides unless it is meant to.
    int chave = 10;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The counter belongs to the class and not to a connection, so only its growth across the
        // step says anything.
        const qint64 antes = InstrucaoPostgreSQL::idasAoServidor();
        c.rodar(conexao, ++chave);
        EXPECT_EQ(InstrucaoPostgreSQL::idasAoServidor() - antes, c.idas);
    }
    // Key 1 and the six successful writes, with keys 12, 13, 14, 15, 22 and 25, make 7. The two
    // failing steps add nothing.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Valores")), 7);
}

TEST_F(ConnectionBanco, CancelarDesfazEFecharDuranteATransacaoERecusado)
{
    conexao.BeginTrans();
    inserir(conexao, 1);
    // The refusal must change nothing: the connection stays open, the transaction goes on, and its
    // row can still be read until the rollback below.
    const Erro recusa = erroDe([&] { conexao.Close(); });
    EXPECT_EQ(recusa.numero(), ErroNumero::TransacaoEmAndamento);
    EXPECT_EQ(conexao.State(), adStateOpen);
    EXPECT_TRUE(conexao.emTransacao());
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Valores")), 1);

    conexao.RollbackTrans();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Valores")), 0);
    // With the transaction already ended, a commit is an error and not a silent success.
    EXPECT_EQ(erroDe([&] { conexao.CommitTrans(); }).numero(), ErroAdo::SemTransacao);
    conexao.Close();
    EXPECT_EQ(conexao.State(), adStateClosed);
}

TEST_F(ConnectionBanco, ChaveEstrangeiraRecusadaComoViolacaoDeIntegridade)
{
    conexao.Execute(QStringLiteral("CREATE TABLE Filha (Cd_Filha INTEGER PRIMARY KEY, Cd_Chave INTEGER "
                                   "REFERENCES Valores (Cd_Chave))"));
    // Valores is empty, so 99 points at no row. SQLite checks this only on a connection where its
    // foreign_keys setting is on.
    const Erro e = erroDe([&] { conexao.Execute(QStringLiteral("INSERT INTO Filha VALUES (1, 99)")); });
    EXPECT_EQ(e.numero(), ErroNumero::ViolacaoIntegridade);
}

TEST_F(ConnectionBanco, ExecuteSeparaInstrucoesForaDasAspas)
{
    // Each semicolon here tests a different rule: one inside quotes, one inside a line comment,
    // one after a doubled quote, and a last one that ends an empty statement. Bare carriage
    // returns serve as line breaks.
    conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave, Ds_Texto)\rVALUES (1, 'a;b');\r"
                                   "-- a comment; with a semicolon\r\n"
                                   "INSERT INTO Valores (Cd_Chave, Ds_Texto) VALUES (2, 'it''s');;"));
    Recordset rs;
    rs.Open(QStringLiteral("SELECT Ds_Texto FROM Valores ORDER BY Cd_Chave"), &conexao);
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_TRUE(rs.Fields(0).Value() == Variant(QStringLiteral("a;b")));
    rs.MoveNext();
    EXPECT_TRUE(rs.Fields(0).Value() == Variant(QStringLiteral("it's")));
}

// A semicolon inside a dollar-quoted body or an escape string is the
// server's text, not the end of a statement.
TEST_F(ConnectionBanco, ExecuteNaoCortaBlocoEmDolarNemTextoComEscapes)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "SQLite has neither anonymous blocks nor escape strings";
    // The first body holds semicolons under a plain $$ and the second under a named tag, which
    // ends only at the same tag. In the last text the backslash keeps the quote from closing it,
    // so the semicolon after it is still inside.
    conexao.Execute(QStringLiteral("DO $$ BEGIN INSERT INTO Valores (Cd_Chave, Ds_Texto) VALUES (1, 'a;b');\r"
                                   "PERFORM 1; END $$;\r"
                                   "DO $corpo$ BEGIN INSERT INTO Valores (Cd_Chave) VALUES (2); END $corpo$;"
                                   "INSERT INTO Valores (Cd_Chave, Ds_Texto) VALUES (3, E'it\\'s; x')"));
    Recordset rs;
    rs.Open(QStringLiteral("SELECT Ds_Texto FROM Valores ORDER BY Cd_Chave"), &conexao);
    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_TRUE(rs.Fields(0).Value() == Variant(QStringLiteral("a;b")));
    // The middle row, written by the tagged block, has a null text and is passed over.
    rs.MoveLast();
    EXPECT_TRUE(rs.Fields(0).Value() == Variant(QStringLiteral("it's; x")));
}

TEST_F(ConnectionBanco, AjustesDaSessaoSeguemOsTemposDaConexao)
{
    if (teste::emPostgreSQL()) {
        EXPECT_EQ(valorDe(conexao, QStringLiteral("SHOW statement_timeout")), QStringLiteral("30s"));
        EXPECT_EQ(valorDe(conexao, QStringLiteral("SHOW TimeZone")),
                  QString::fromLatin1(QTimeZone::systemTimeZoneId()));
        // A time-out set inside a transaction survives its rollback.
        conexao.BeginTrans();
        // PostgreSQL undoes a SET together with the transaction it ran in, so the 240 seconds hold
        // after the rollback only if the layer sees to it.
        conexao.setCommandTimeout(240);
        conexao.RollbackTrans();
        // The server shows a time in its largest whole unit, so 240 seconds read as 4min.
        EXPECT_EQ(valorDe(conexao, QStringLiteral("SHOW statement_timeout")), QStringLiteral("4min"));
    } else {
        EXPECT_EQ(valorDe(conexao, QStringLiteral("PRAGMA journal_mode")), QStringLiteral("wal"));
        // SQLite reports its FULL level as 2.
        EXPECT_EQ(valorDe(conexao, QStringLiteral("PRAGMA synchronous")), QStringLiteral("2"));
        EXPECT_EQ(valorDe(conexao, QStringLiteral("PRAGMA foreign_keys")), QStringLiteral("1"));
        // SQLite counts this wait in milliseconds, so the default of 30 seconds reads as 30000.
        EXPECT_EQ(valorDe(conexao, QStringLiteral("PRAGMA busy_timeout")), QStringLiteral("30000"));
        conexao.setCommandTimeout(240);
        EXPECT_EQ(valorDe(conexao, QStringLiteral("PRAGMA busy_timeout")), QStringLiteral("240000"));
    }
    EXPECT_EQ(conexao.CommandTimeout(), 240);
}

TEST_F(ConnectionBanco, OperacoesForaDoEstadoCerto)
{
    EXPECT_EQ(erroDe([&] { conexao.Open(); }).numero(), ErroNumero::ObjetoAberto);
    EXPECT_EQ(erroDe([&] { conexao.setConnectionString(QString()); }).numero(), ErroNumero::ObjetoAberto);
    EXPECT_EQ(erroDe([&] { conexao.setConnectionTimeout(600); }).numero(), ErroNumero::ObjetoAberto);
    // The refused 600 left the earlier value of 15 in place. The same call is accepted once the
    // connection is closed.
    EXPECT_EQ(conexao.ConnectionTimeout(), 15);
    conexao.Close();

    conexao.setConnectionTimeout(600);
    EXPECT_EQ(conexao.ConnectionTimeout(), 600);
    // Closing twice is an error like any other use of a closed connection. The source must name
    // the Connection method, whichever one was called.
    for (const auto& operacao : std::initializer_list<std::function<void()>>{
             [&] { conexao.Execute(QStringLiteral("SELECT 1")); }, [&] { conexao.BeginTrans(); },
             [&] { conexao.Close(); }}) {
        const Erro e = erroDe(operacao);
        EXPECT_EQ(e.numero(), ErroNumero::ObjetoFechado);
        EXPECT_TRUE(e.fonte().startsWith(QStringLiteral("Connection.")));
    }
    Recordset rs;
    // Seen from a recordset, a closed connection is an invalid argument, so the number differs
    // from the one the connection's own methods give.
    EXPECT_EQ(erroDe([&] { rs.Open(QStringLiteral("Valores"), &conexao); }).numero(), ErroNumero::ConexaoInvalida);
}

// Opening with a bad connection string gives a numbered error that says what
// and where, and leaves the connection closed with no handle behind: no Qt
// connection, no SQLite handle.
TEST_F(ConnectionBanco, AberturaComDadosRuinsFalhaLimpa)
{
    QTemporaryDir pasta;
    const QString semPasta = pasta.path() + QStringLiteral("/nao/existe/vexo.db");
    const QString naoEBanco = pasta.path() + QStringLiteral("/texto.db");
    QFile arquivo(naoEBanco);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    // The file exists and can be read, but its bytes lack the header of an SQLite database, so
    // this case gets past the check for a missing file.
    arquivo.write(QByteArray(4096, 'x'));
    arquivo.close();
    struct Caso {
        QString string;
        int32_t numero;
        QString naDescricao;
    };
    QList<Caso> casos = {
        {QStringLiteral("Provider=Oracle;Data Source=x;"), ErroAdo::ProvedorNaoEncontrado, QStringLiteral("Oracle")},
        {QStringLiteral("Data Source=x;"), ErroAdo::ProvedorNaoEncontrado, QStringLiteral("Provider")},
        {QStringLiteral("Provider=SQLite;Data Source=%1;").arg(semPasta), ErroNumero::FalhaGenerica,
         QDir::toNativeSeparators(pasta.path() + QStringLiteral("/nao/existe"))},
        {QStringLiteral("Provider=SQLite;Data Source=%1;").arg(naoEBanco), ErroNumero::FalhaGenerica, naoEBanco},
        {QStringLiteral("Provider=PostgreSQL;Data Source=127.0.0.1,1;Initial Catalog=x;User ID=vexo;"),
         ErroNumero::FalhaGenerica, QStringLiteral("127.0.0.1:1")},
        // A typed host's percent sign and digit named as typed.
        {QStringLiteral("Provider=PostgreSQL;Data Source=nao%1existe.invalid,1;Initial Catalog=x;User ID=vexo;"),
         ErroNumero::FalhaGenerica, QStringLiteral("servidor PostgreSQL nao%1existe.invalid:1 (banco \"x\"")},
    };
    if (teste::emPostgreSQL()) {
        // A refused login needs a server that answers, so this case takes the address and database
        // of the one under test and changes only the user.
        casos.append({QStringLiteral("Provider=PostgreSQL;Data Source=%1;Initial Catalog=%2;User ID=ninguem_vexo;")
                          .arg(banco->servidor(), banco->nomeBanco()),
                      ErroNumero::FalhaLogin, QStringLiteral("ninguem_vexo")});
    }
    // Both snapshots are taken after the fixture's own connection opened, so that one is part of
    // the baseline.
    const QStringList conexoesAntes = QSqlDatabase::connectionNames();
    const int sqliteAntes = LigacaoSQLite::abertas();
    for (const Caso& c : casos) {
        Connection nova;
        nova.setConnectionString(c.string);
        nova.setConnectionTimeout(5);
        const Erro e = erroDe([&] { nova.Open(); });
        EXPECT_EQ(e.numero(), c.numero) << c.string.toStdString() << ": " << e.descricao().toStdString();
        EXPECT_TRUE(e.descricao().contains(c.naDescricao)) << e.descricao().toStdString();
        EXPECT_EQ(e.fonte(), QStringLiteral("Connection.Open"));
        // These checks run while the failed object is still alive, so the handle must be gone when
        // Open fails and not merely once the connection is destroyed.
        EXPECT_EQ(nova.State(), adStateClosed);
        EXPECT_EQ(QSqlDatabase::connectionNames(), conexoesAntes);
        EXPECT_EQ(LigacaoSQLite::abertas(), sqliteAntes);
    }
}

// The handles of the engine under test: Qt's connections for PostgreSQL,
// the layer's own for SQLite.
qsizetype manipulosAbertos()
{
    return teste::emPostgreSQL() ? QSqlDatabase::connectionNames().size() : LigacaoSQLite::abertas();
}

TEST_F(ConnectionBanco, CadaConexaoTemSeuManipuloFechadoAoDestruir)
{
    // A handle waiting for reuse would be counted in the baseline and then taken by one of the
    // opens below, which would make the growth smaller than 2.
    ReservaPostgreSQL::esvaziar();
    const qsizetype antes = manipulosAbertos();
    {
        Connection a;
        Connection b;
        a.setConnectionString(banco->stringConexao());
        b.setConnectionString(banco->stringConexao());
        a.Open();
        b.Open();
        EXPECT_EQ(manipulosAbertos(), antes + 2);
        a.BeginTrans();
        inserir(a, 7);
        // Destroying a connection inside its transaction rolls it back and
        // closes its handle; the other's waits for reuse.
    }
    // The handle that is still open is the one of b, which had no transaction and went to the
    // reserve. The one of a was closed.
    EXPECT_EQ(manipulosAbertos(), antes + 1);
    ReservaSQLite::esvaziar();
    ReservaPostgreSQL::esvaziar();
    EXPECT_EQ(manipulosAbertos(), antes);
    // Key 7 was inserted by a and never committed, so its destruction must have rolled it back.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Valores")), 0);
}

// A text that names no file, a server's "host:port" among them, fails the
// open as a connection that cannot be made, naming the text, and leaves no
// file behind: neither the name nor its journal.
TEST_F(ConnectionBanco, SqliteSoAbreUmArquivoQueExiste)
{
    const teste::PastaDeTrabalhoTemporaria trabalho;
    // The first source is a relative name, so a file made for it by mistake would land in the
    // working folder, where the listing below would show it.
    for (const QString& fonte : {QStringLiteral("127.0.0.1:5432"), trabalho.caminho() + QStringLiteral("/ausente.db")}) {
        SCOPED_TRACE(fonte.toStdString());
        Connection nova;
        nova.setConnectionString(QStringLiteral("Provider=SQLite;Data Source=%1;").arg(fonte));
        const Erro e = erroDe([&] { nova.Open(); });
        EXPECT_EQ(e.numero(), ErroNumero::FalhaGenerica);
        EXPECT_EQ(e.descricao(), QStringLiteral("Não foi possível abrir o banco SQLite \"%1\": o arquivo não existe.").arg(fonte));
        EXPECT_EQ(e.fonte(), QStringLiteral("Connection.Open"));
        EXPECT_EQ(nova.State(), adStateClosed);
        EXPECT_EQ(trabalho.nomes(), QStringList());
    }
}

// Only the explicit creation makes a file, which then opens; made again over
// a database it keeps what the database holds. A folder that is not there
// is named and nothing is made.
TEST_F(ConnectionBanco, SqliteCriaOArquivoSoPelaCriacao)
{
    QTemporaryDir pasta;
    // A semicolon separates the parts of a connection string, so this file name can only be passed
    // on inside the quotes used below.
    const QString arquivo = pasta.path() + QStringLiteral("/novo;banco.db");
    Connection::criarBancoSQLite(arquivo);
    Connection nova;
    nova.setConnectionString(QStringLiteral("Provider=SQLite;Data Source=\"%1\";").arg(arquivo));
    nova.Open();
    nova.Execute(QStringLiteral("CREATE TABLE t (a INTEGER)"));
    nova.Execute(QStringLiteral("INSERT INTO t (a) VALUES (7)"));
    nova.Close();
    // Close may leave the handle waiting in the reserve. Emptying it means that the open after the
    // second creation reads the file anew and does not reuse the old handle.
    ReservaSQLite::esvaziar();
    Connection::criarBancoSQLite(arquivo);
    // The connection string survives Close, so the same object can be opened again without setting
    // it. The 7 read below was stored before the second creation.
    nova.Open();
    Recordset rs;
    rs.Open(QStringLiteral("SELECT a FROM t"), &nova, adOpenStatic, adLockReadOnly);
    EXPECT_EQ(rs.valor(QStringLiteral("a")).paraLong(), 7);
    rs.Close();
    nova.Close();

    const QString semPasta = pasta.path() + QStringLiteral("/nao/existe/vexo.db");
    const Erro e = erroDe([&] { Connection::criarBancoSQLite(semPasta); });
    EXPECT_EQ(e.numero(), ErroNumero::FalhaGenerica);
    EXPECT_EQ(e.descricao(), QStringLiteral("Não foi possível criar o banco SQLite \"%1\": a pasta \"%2\" não existe.")
                                 .arg(semPasta, QDir::toNativeSeparators(pasta.path() + QStringLiteral("/nao/existe"))));
    EXPECT_EQ(e.fonte(), QStringLiteral("Connection.criarBancoSQLite"));
    // Not even the first missing folder of the path may have been made on the way to the error.
    EXPECT_FALSE(QDir(pasta.path() + QStringLiteral("/nao")).exists());
}

// A writer that meets another's lock waits for the command time-out and then
// fails as busy: BEGIN IMMEDIATE on SQLite, the row's key lock on PostgreSQL.
TEST_F(ConnectionBanco, EscritorConcorrenteEsperaOTempoDoComandoEFalhaComoOcupado)
{
    Connection outra;
    outra.setConnectionString(banco->stringConexao());
    outra.Open();
    // One second keeps the test short, as the wait runs its full length.
    outra.setCommandTimeout(1);
    conexao.BeginTrans();
    inserir(conexao, 1);
    // Both calls stand in one block because the engines block at different points: SQLite already
    // at the begin, PostgreSQL only at the insert of the same key. The commit of the first
    // connection must come after it, or there would be no lock to meet.
    const Erro e = erroDe([&] {
        outra.BeginTrans();
        inserir(outra, 1);
    });
    EXPECT_EQ(e.numero(), ErroNumero::FalhaGenerica) << e.descricao().toStdString();
    EXPECT_EQ(outra.State(), adStateOpen);  // a wait cut short is no fallen link
    conexao.CommitTrans();
    // On SQLite the begin itself failed and there may be nothing to end, while on PostgreSQL the
    // transaction had begun before its insert timed out.
    if (outra.emTransacao())
        outra.RollbackTrans();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Valores")), 1);
}

class LigacaoQueCai : public BancoFixture {
protected:
    void SetUp() override
    {
        // The skip comes before the base SetUp, so no database is made for an engine that cannot
        // run these tests. TearDown copes, as the connection is still closed.
        if (!teste::emPostgreSQL())
            GTEST_SKIP() << "an SQLite file has no server link that could fall";
        BancoFixture::SetUp();
    }

    // The server's own words for a backend ended by an administrator.
    static bool temTextoDoMotor(const Erro& e)
    {
        return e.descricao().contains(QStringLiteral("terminating connection due to administrator command"));
    }
};

// The statement that meets the fall fails with the engine's words; the
// connection turns closed, every later use says why, and Open connects again.
TEST_F(LigacaoQueCai, ConexaoFechaFalhasSeguintesGuardamOTextoEAbrirReconecta)
{
    inserir(conexao, 1);
    // This recordset is opened while the link is up, so that one made before the fall can be tried
    // after it.
    Recordset abertoAntes;
    abertoAntes.Open(QStringLiteral("SELECT * FROM Valores WHERE Cd_Chave = 0"), &conexao, adOpenKeyset,
                     adLockOptimistic);
    teste::derrubarLigacao(conexao, banco->stringConexao());

    const Erro primeira = erroDe([&] { inserir(conexao, 2); });
    EXPECT_EQ(primeira.numero(), ErroNumero::FalhaGenerica);
    EXPECT_TRUE(temTextoDoMotor(primeira)) << primeira.descricao().toStdString();
    EXPECT_EQ(conexao.State(), adStateClosed);

    Command comando(&conexao, QStringLiteral("SELECT * FROM Valores WHERE Cd_Chave = ?"));
    // The first failure was a generic one, but each later use reports an invalid connection. All
    // of them still carry the engine's words and the name of the database, so the cause is not
    // lost with the link.
    for (const auto& uso : std::initializer_list<std::function<void()>>{
             [&] { conexao.Execute(QStringLiteral("DELETE FROM Valores")); },
             [&] { contar(QStringLiteral("SELECT COUNT(*) FROM Valores")); },
             [&] { comando.Execute({Variant(int32_t(1))}); },
             [&] {
                 // The three calls form one use: the error counts whichever of them raises it.
                 abertoAntes.AddNew();
                 abertoAntes.Fields(QStringLiteral("Cd_Chave")).setValue(int32_t(3));
                 abertoAntes.Update();
             },
             [&] { conexao.BeginTrans(); },
             [&] { conexao.CommitTrans(); }}) {
        const Erro e = erroDe(uso);
        EXPECT_EQ(e.numero(), ErroNumero::ConexaoInvalida) << e.descricao().toStdString();
        EXPECT_TRUE(temTextoDoMotor(e)) << e.descricao().toStdString();
        EXPECT_TRUE(e.descricao().contains(banco->nomeBanco())) << e.descricao().toStdString();
    }

    conexao.Open();
    EXPECT_EQ(conexao.State(), adStateOpen);
    inserir(conexao, 4);
    // The sum tells the keys apart where a count could not: 1 from before the fall and 4 from
    // after make 5. It also shows that the refused DELETE never ran.
    EXPECT_EQ(contar(QStringLiteral("SELECT SUM(Cd_Chave) FROM Valores")), 5);
}

// A transaction under the fall is lost: none of its work stays, and no later
// statement, begin or new link carries on as if it ran, until it is ended:
// cancelled, or committed, which fails and ends it as well.
TEST_F(LigacaoQueCai, TransacaoPerdidaNaoSeguePorOutraLigacaoAteTerminar)
{
    // Both endings run on the same database and insert key 1 anew, so the second round also
    // depends on the first having left nothing behind.
    for (const bool pelaGravacao : {false, true}) {
        SCOPED_TRACE(pelaGravacao ? "CommitTrans" : "RollbackTrans");
        conexao.BeginTrans();
        inserir(conexao, 1);
        teste::derrubarLigacao(conexao, banco->stringConexao());

        const Erro perda = erroDe([&] { inserir(conexao, 2); });
        EXPECT_EQ(perda.numero(), ErroAdo::TransacaoPerdida);
        EXPECT_TRUE(perda.descricao().startsWith(
            QStringLiteral("A transação em andamento foi perdida e nada dela foi gravado")))
            << perda.descricao().toStdString();
        EXPECT_TRUE(temTextoDoMotor(perda)) << perda.descricao().toStdString();
        EXPECT_EQ(conexao.State(), adStateClosed);
        // Closed and still in a transaction at once: this pair of states is what keeps the loss
        // from being forgotten before the caller ends it.
        EXPECT_TRUE(conexao.emTransacao());

        // Open and Close are refused too, since either would let the caller go on without learning
        // of the loss. Each refusal repeats the first description word for word.
        for (const auto& uso : std::initializer_list<std::function<void()>>{
                 [&] { conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (3)")); },
                 [&] { conexao.BeginTrans(); }, [&] { conexao.Open(); }, [&] { conexao.Close(); }}) {
            const Erro e = erroDe(uso);
            EXPECT_EQ(e.numero(), ErroAdo::TransacaoPerdida);
            EXPECT_EQ(e.descricao(), perda.descricao());
            EXPECT_EQ(conexao.State(), adStateClosed);
        }

        if (pelaGravacao) {
            // The commit has nothing left to save, so it must say so, yet it also ends the
            // transaction, and the open below is accepted after it.
            const Erro gravar = erroDe([&] { conexao.CommitTrans(); });
            EXPECT_EQ(gravar.numero(), ErroAdo::TransacaoPerdida);
            EXPECT_EQ(gravar.descricao(), perda.descricao());
        } else {
            conexao.RollbackTrans();
        }
        EXPECT_FALSE(conexao.emTransacao());
        conexao.Open();
        // Neither key 1, written before the fall, nor key 3, tried after it, may be there on the
        // new link.
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Valores")), 0);
    }
}
