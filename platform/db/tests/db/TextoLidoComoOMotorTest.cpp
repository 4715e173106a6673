/*
 * Runs SQL texts through a Connection and checks two things of each: the error the program is
 * told, and what a second client then reads in the database. A case is a table row holding its
 * steps, the words expected in the error, and a query with its answer. lerComoOMotor walks the
 * rows: it resets the tables, opens a new connection, runs the steps and compares. Steps report a
 * failure by letting an error leave them, so a case with work to do after the failure catches the
 * error and throws it again at the end.
 */
#include "BancoFixture.h"
#include "ErroLancado.h"
#include "OutroCliente.h"
#include "Recordset.h"

#include <QSqlQuery>
#include <cstdio>
#include <functional>
#include <span>

using namespace db;

namespace {

// A case for the other engine is passed over inside the loop, so it does not show as a skipped
// test.
enum class Onde { Ambos, SoPostgreSQL, SoSQLite };

struct Caso {
    const char* nome;
    Onde onde;
    // The program's steps; the error of the last one is what it is told.
    std::function<void(Connection&)> passos;
    // Empty when the steps run; else words the error must hold.
    const char* dito;
    // What another client reads after the steps, and what it must read.
    const char* leitura;
    // Compared as text, so a count is written "1", not as a number.
    const char* lido;
};

QString sql(const char* texto)
{
    return QString::fromUtf8(texto);
}

void executar(Connection& c, const char* texto)
{
    c.Execute(sql(texto));
}

// A text of several statements runs as one only as a record set's source.
void abrir(Connection& c, const char* texto)
{
    Recordset rs;
    rs.Open(sql(texto), &c);
}

void contando(Connection& c, const char* texto)
{
    // Starts at -1 so that the 0 expected below can only come from Execute writing it; a call that
    // left the variable alone would fail.
    int linhas = -1;
    c.Execute(sql(texto), linhas);
    EXPECT_EQ(linhas, 0) << texto;
}


// The body has semicolons inside it and the END of a CASE before its own END, so it stays one
// statement only if neither is taken for the end of the text. The last SELECT gives the result,
// twice x or 0 when x is negative: 21 gives 42 and -1 gives 0, as the cases below expect.
const char* const funcaoAtomica =
    "CREATE FUNCTION dobro_vexo(x integer) RETURNS integer LANGUAGE SQL\n"
    "BEGIN ATOMIC\n"
    "  SELECT x;\n"
    "  SELECT CASE WHEN x < 0 THEN 0 ELSE x * 2 END;\n"
    "END";

}  // namespace

class TextoLidoComoOMotor : public BancoFixture {
protected:
    // Each case's steps on a connection of its own, on Valores holding key 1
    // alone; the words told and what another client then reads.
    void lerComoOMotor(std::span<const Caso> casos)
    {
        const bool pg = teste::emPostgreSQL();
        for (const Caso& caso : casos) {
            if ((caso.onde == Onde::SoPostgreSQL && !pg) || (caso.onde == Onde::SoSQLite && pg))
                continue;
            SCOPED_TRACE(caso.nome);
            // Clears what an earlier case may have left, on the fixture's connection. Without the
            // two drops, a second run of CREATE TABLE or CREATE FUNCTION would fail because the
            // name exists. DROP FUNCTION goes to PostgreSQL only, as SQLite has no such statement.
            for (const char* limpar : {"DELETE FROM Valores", "INSERT INTO Valores (Cd_Chave) VALUES (1)",
                                       "DROP TABLE IF EXISTS Outra", pg ? "DROP FUNCTION IF EXISTS dobro_vexo" : ""})
                if (*limpar)
                    executar(conexao, limpar);
            Connection c;
            c.setConnectionString(banco->stringConexao());
            c.Open();
            const Erro e = teste::erroLancado([&] { caso.passos(c); });
            if (*caso.dito) {
                EXPECT_NE(e.numero(), 0);
                EXPECT_TRUE(e.descricao().contains(QString::fromUtf8(caso.dito))) << e.descricao().toStdString();
            } else {
                EXPECT_EQ(e.numero(), 0) << e.descricao().toStdString();
            }
            // Steps may end in an open transaction, as when a refused statement throws before any
            // commit. It is rolled back first, so that the other client reads a settled state.
            if (c.emTransacao())
                c.RollbackTrans();
            // Read while c is still open: the SET case looks for its session in pg_stat_activity,
            // where a closed session no longer appears.
            OutroCliente outro(*banco);
            const std::string lido = outro.texto(caso.leitura);
            EXPECT_EQ(lido, caso.lido) << caso.leitura;
            std::printf("[ texto ] %s: %s | %s -> %s\n", caso.nome,
                        e.numero() ? e.descricao().toStdString().c_str() : "executado", caso.leitura, lido.c_str());
            c.Close();
        }
    }
};

// Each text runs as its engine reads it, or is refused for what it truly
// does, and the words told of a failure are what another client then reads.
TEST_F(TextoLidoComoOMotor, CadaTextoCorreOuERecusadoComAVerdade)
{
    const Caso casos[] = {
        {"CREATE TABLE contando", Onde::Ambos, [](Connection& c) { contando(c, "CREATE TABLE Outra (Cd_Outra integer)"); },
         "", "SELECT COUNT(*) FROM Outra", "0"},
        {"SET contando", Onde::SoPostgreSQL,
         [](Connection& c) {
             contando(c, "SET application_name = 'vexo_contando'");
             // Asked on the same connection, since the setting belongs to the session; the case's
             // query then finds that session from outside by its name.
             EXPECT_EQ(BancoFixture::valorDe(c, QStringLiteral("SELECT current_setting('application_name')")),
                       QStringLiteral("vexo_contando"));
         },
         "", "SELECT COUNT(*) FROM pg_stat_activity WHERE application_name = 'vexo_contando' AND datname = current_database()",
         "1"},
        {"DO contando", Onde::SoPostgreSQL,
         [](Connection& c) { contando(c, "DO 'BEGIN INSERT INTO Valores (Cd_Chave) VALUES (8); END'"); }, "",
         "SELECT COUNT(*) FROM Valores WHERE Cd_Chave = 8", "1"},
        {"SAVEPOINT contando na transação", Onde::SoPostgreSQL,
         [](Connection& c) {
             c.BeginTrans();
             contando(c, "SAVEPOINT meu");
             // Written after the savepoint and then committed, which shows that counting the
             // SAVEPOINT left the transaction usable.
             executar(c, "INSERT INTO Valores (Cd_Chave) VALUES (9)");
             c.CommitTrans();
         },
         "", "SELECT COUNT(*) FROM Valores WHERE Cd_Chave = 9", "1"},
        {"SAVEPOINT e ROLLBACK TO contando na transação", Onde::SoSQLite,
         [](Connection& c) {
             c.BeginTrans();
             executar(c, "INSERT INTO Valores (Cd_Chave) VALUES (9)");
             contando(c, "SAVEPOINT meu");
             // Key 9 comes before the savepoint and key 10 after it, so going back to the point
             // removes 10 alone and the count over both keys is 1.
             executar(c, "INSERT INTO Valores (Cd_Chave) VALUES (10)");
             contando(c, "ROLLBACK TO SAVEPOINT meu");
             c.CommitTrans();
         },
         "", "SELECT COUNT(*) FROM Valores WHERE Cd_Chave IN (9, 10)", "1"},
        {"RELEASE do ponto de cada texto", Onde::Ambos,
         [](Connection& c) {
             // The last statement would also fail, on the repeated key 1, but the words expected
             // are those about the savepoint: the RELEASE must be what is reported, with key 11
             // not stored.
             abrir(c, "INSERT INTO Valores (Cd_Chave) VALUES (11); RELEASE vexo_texto; "
                      "INSERT INTO Valores (Cd_Chave) VALUES (1)");
         },
         "usa um ponto de salvamento da conexão", "SELECT COUNT(*) FROM Valores WHERE Cd_Chave = 11", "0"},
        {"ROLLBACK TO do ponto de cada instrução", Onde::Ambos,
         [](Connection& c) {
             c.BeginTrans();
             executar(c, "INSERT INTO Valores (Cd_Chave) VALUES (12)");
             executar(c, "ROLLBACK TO SAVEPOINT vexo_instrucao");
         },
         "usa um ponto de salvamento da conexão", "SELECT COUNT(*) FROM Valores WHERE Cd_Chave = 12", "0"},
        {"texto que solta um ponto anterior ao seu", Onde::SoSQLite,
         [](Connection& c) {
             c.BeginTrans();
             // This point is older than the one the text gets. In SQLite, releasing a savepoint
             // also releases those made after it, so when the repeated key fails there is no point
             // left to go back to, and key 13 stays.
             executar(c, "SAVEPOINT meu");
             const Erro e = teste::erroDe([&] {
                 abrir(c, "INSERT INTO Valores (Cd_Chave) VALUES (13); RELEASE meu; "
                          "INSERT INTO Valores (Cd_Chave) VALUES (1)");
             });
             // The error is held until the commit is done, then thrown for lerComoOMotor to
             // compare. The commit is what lets the other client see key 13.
             c.CommitTrans();
             throw e;
         },
         "as instruções antes dela não foram desfeitas", "SELECT COUNT(*) FROM Valores WHERE Cd_Chave = 13", "1"},
        {"falha depois de um COMMIT no motor", Onde::SoPostgreSQL,
         [](Connection& c) {
             c.BeginTrans();
             executar(c, "INSERT INTO Valores (Cd_Chave) VALUES (14)");
             // A COMMIT that no text of the program's can send: the
             // driver's own, on the same session.
             QSqlQuery q(BancoFixture::ligacaoDoDriver(c));
             EXPECT_TRUE(q.exec(QStringLiteral("COMMIT")));
             const Erro e = teste::erroDe([&] { executar(c, "INSERT INTO Valores (Cd_Chave) VALUES (1)"); });
             // Ends the transaction that BeginTrans opened on c. Key 14 was stored by the driver's
             // COMMIT before this, so the rollback cannot remove it and the count stays 1.
             c.RollbackTrans();
             throw e;
         },
         "pode ter sido gravado ou desfeito", "SELECT COUNT(*) FROM Valores WHERE Cd_Chave = 14", "1"},
    };
    lerComoOMotor(casos);
}

// A routine's BEGIN ATOMIC body runs whole, alone or with a statement after
// it, and a COMMIT after it is refused by name.
TEST_F(TextoLidoComoOMotor, CorpoAtomicoCorreOuERecusadoComAVerdade)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "BEGIN ATOMIC is the server's";
    // Asked only once the engine is known to be PostgreSQL, since SQLite has no server version to
    // compare.
    if (const int versao = teste::versaoDoPostgreSQL(); versao < 14)
        GTEST_SKIP() << "o PostgreSQL " << versao << " não tem corpos BEGIN ATOMIC, que vêm com o 14";
    // The last row looks in pg_proc for the function itself: 0 means that the statement before the
    // refused COMMIT left nothing behind.
    const Caso casos[] = {
        {"função de corpo atômico", Onde::SoPostgreSQL, [](Connection& c) { executar(c, funcaoAtomica); }, "",
         "SELECT dobro_vexo(21)", "42"},
        {"função de corpo atômico, contando", Onde::SoPostgreSQL, [](Connection& c) { contando(c, funcaoAtomica); }, "",
         "SELECT dobro_vexo(-1)", "0"},
        {"corpo atômico e outra instrução depois", Onde::SoPostgreSQL,
         [](Connection& c) {
             c.Execute(sql(funcaoAtomica) + QStringLiteral(";\nINSERT INTO Valores (Cd_Chave) VALUES (7)"));
         },
         "", "SELECT COUNT(*) FROM Valores WHERE Cd_Chave = 7", "1"},
        {"corpo atômico seguido de COMMIT", Onde::SoPostgreSQL,
         [](Connection& c) { c.Execute(sql(funcaoAtomica) + QStringLiteral(";\nCOMMIT")); },
         "A instrução \"COMMIT\" controla a transação", "SELECT COUNT(*) FROM pg_proc WHERE proname = 'dobro_vexo'",
         "0"},
    };
    lerComoOMotor(casos);
}
