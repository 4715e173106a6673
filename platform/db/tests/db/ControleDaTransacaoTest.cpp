#include "BancoFixture.h"
#include "OutroCliente.h"
#include "ErroLancado.h"
#include "MapaErros.h"
#include "Prazo.h"
#include "Recordset.h"

#include <QStringList>
#include <chrono>
#include <set>
#include <string>
#include <vector>

using namespace db;

namespace {

QString lista(const std::set<int>& chaves)
{
    QStringList textos;
    for (const int k : chaves)
        textos << QString::number(k);
    return textos.join(QLatin1Char(','));
}

QString inserir(int chave)
{
    return QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (%1)").arg(chave);
}

}  // namespace

class ControleDaTransacao : public ComOutroCliente<BancoFixture> {};

namespace {

enum class Via { Execute, Open };

// What the caller is told: the text ran, was refused by the connection
// naming a statement, or failed on the engine.
enum class Dito { Sucesso, Recusa, FalhaNoMotor };

enum Motores { Ambos, SoSQLite, SoPostgreSQL };

// A text sent by a program, with the key 1 stored before it; in a
// transaction the key 2 is written before the text, 3 after it, and the
// transaction ends by CommitTrans unless `desfazer`.
struct TextoDeControle {
    const char* nome;
    bool naTransacao;
    Via via;
    QStringList textos;  // sent one after another
    Dito dito;
    const char* nomeada;      // the statement the refusal names
    std::set<int> guardadas;  // read by the other program once the transaction ended
    bool desfazer = false;
    Motores motores = Ambos;
};

const QString sete = inserir(7);

const TextoDeControle textosDeControle[] = {
    {"BEGIN e gravação", false, Via::Execute, {"BEGIN; " + sete}, Dito::Recusa, "BEGIN", {1}},
    {"BEGIN e gravação numa consulta", false, Via::Open, {"BEGIN; " + sete}, Dito::Recusa, "BEGIN", {1}},
    {"START TRANSACTION", false, Via::Execute, {"START TRANSACTION"}, Dito::Recusa, "START TRANSACTION", {1}},
    {"COMMIT no meio de uma consulta", false, Via::Open,
     {"SELECT 1 AS a; " + sete + "; COMMIT; " + inserir(1)}, Dito::Recusa, "COMMIT", {1}},
    {"COMMIT no meio de um texto", false, Via::Execute, {sete + "; COMMIT; " + inserir(1)}, Dito::Recusa,
     "COMMIT", {1}},
    {"SAVEPOINT fora de transação", false, Via::Execute, {"SAVEPOINT s1"}, Dito::Recusa, "SAVEPOINT s1", {1},
     false, SoSQLite},
    {"SAVEPOINT e gravação fora de transação", false, Via::Execute, {"SAVEPOINT s1; " + sete}, Dito::Recusa,
     "SAVEPOINT s1", {1}, false, SoSQLite},
    {"SAVEPOINT fora de transação, no servidor", false, Via::Execute, {"SAVEPOINT s1; " + sete},
     Dito::FalhaNoMotor, "", {1}, false, SoPostgreSQL},
    {"COMMIT e RollbackTrans", true, Via::Execute, {"COMMIT"}, Dito::Recusa, "COMMIT", {1}, true},
    {"ROLLBACK e CommitTrans", true, Via::Execute, {"ROLLBACK"}, Dito::Recusa, "ROLLBACK", {1, 2, 3}},
    {"COMMIT AND CHAIN", true, Via::Execute, {sete + "; COMMIT AND CHAIN"}, Dito::Recusa, "COMMIT AND CHAIN",
     {1, 2, 3}},
    {"ROLLBACK e BEGIN numa consulta", true, Via::Open, {sete + "; ROLLBACK; BEGIN"}, Dito::Recusa, "ROLLBACK",
     {1, 2, 3}},
    {"PREPARE TRANSACTION", true, Via::Execute, {"PREPARE TRANSACTION 'vexo'"}, Dito::Recusa,
     "PREPARE TRANSACTION ...", {1, 2, 3}},
    {"END depois de um comentário", true, Via::Execute, {"/* fim */ end"}, Dito::Recusa, "end", {1, 2, 3}},
    {"ABORT e RollbackTrans", true, Via::Execute, {"ABORT"}, Dito::Recusa, "ABORT", {1}, true},
    {"COMMIT no meio de uma consulta, na transação", true, Via::Open,
     {"SELECT 1 AS a; " + sete + "; COMMIT; " + inserir(1)}, Dito::Recusa, "COMMIT", {1, 2, 3}},
    {"ponto da etapa tolerante", true, Via::Execute,
     {"SAVEPOINT passo_tolerante", sete, "ROLLBACK TO SAVEPOINT passo_tolerante",
      "RELEASE SAVEPOINT passo_tolerante"},
     Dito::Sucesso, "", {1, 2, 3}, false, SoSQLite},
    {"ponto do programa na transação", true, Via::Execute, {"SAVEPOINT s1; " + sete}, Dito::Sucesso, "",
     {1, 2, 3, 7}, false, SoSQLite},
    {"COMMIT dentro de um texto entre aspas", false, Via::Execute,
     {"INSERT INTO Valores (Cd_Chave, Ds_Texto) VALUES (7, 'x; COMMIT')"}, Dito::Sucesso, "", {1, 7}},
    {"BEGIN e COMMIT numa consulta entre aspas", false, Via::Open, {"SELECT 'BEGIN; COMMIT' AS a"}, Dito::Sucesso,
     "", {1}},
    {"ROLLBACK num comentário", true, Via::Execute, {sete + " /* ; ROLLBACK */; -- COMMIT"}, Dito::Sucesso, "",
     {1, 2, 3, 7}},
    {"COMMIT num texto com escapes", false, Via::Execute,
     {"INSERT INTO Valores (Cd_Chave, Ds_Texto) VALUES (7, E'\\'; COMMIT; --')"}, Dito::Sucesso, "", {1, 7}, false,
     SoPostgreSQL},
    {"COMMIT num texto entre dólares", false, Via::Open, {"SELECT $v$; COMMIT$v$ AS a"}, Dito::Sucesso, "", {1},
     false, SoPostgreSQL},
};

// The guards of the connection's transactions that no text of the
// program's reaches, each reached by a statement sent past the layer (test
// builds only): what the caller is told, what the other program reads, and
// that it is never locked out.
void porFora(Connection& c, const char* sql)
{
    c.executarForaDaCamada(QString::fromUtf8(sql));
}

}  // namespace

// The engine in a transaction the connection did not begin: the statement
// after it is rolled back with it and told.
TEST_F(ControleDaTransacao, TransacaoAbertaForaDaConexaoDesfeitaEDita)
{
    conexao.Execute(inserir(1));
    porFora(conexao, teste::emPostgreSQL() ? "BEGIN" : "BEGIN IMMEDIATE");
    const Erro dito = teste::erroDe([&] { conexao.Execute(inserir(7)); });
    EXPECT_EQ(dito.numero(), ErroAdo::ErroNoComando) << dito.descricao().toStdString();
    EXPECT_TRUE(dito.descricao().contains(QStringLiteral("abriu uma transação"))) << dito.descricao().toStdString();
    EXPECT_EQ(outro->chaves(), std::set<int>{1});
    EXPECT_EQ(outro->escrever(), "");
    conexao.Execute(inserir(8));
    EXPECT_EQ(outro->chaves(), (std::set<int>{1, 8}));
}

// The connection's transaction ended on the engine between its last
// statement and its COMMIT: the COMMIT is told it was, in words true of
// either end, and the next transaction is whole.
TEST_F(ControleDaTransacao, TransacaoEncerradaAntesDoCommitDita)
{
    const struct {
        const char* fim;
        std::set<int> guardadas;
    } casos[] = {{"ROLLBACK", {1}}, {"COMMIT", {1, 2}}};
    conexao.Execute(inserir(1));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fim);
        conexao.Execute(QStringLiteral("DELETE FROM Valores WHERE Cd_Chave <> 1"));
        conexao.BeginTrans();
        conexao.Execute(inserir(2));
        porFora(conexao, c.fim);
        const Erro dito = teste::erroDe([&] { conexao.CommitTrans(); });
        EXPECT_EQ(dito.numero(), ErroAdo::TransacaoPerdida) << dito.descricao().toStdString();
        EXPECT_TRUE(dito.descricao().contains(QStringLiteral("fora da conexão: o que ela fez pode ter sido gravado ou "
                                                             "desfeito")))
            << dito.descricao().toStdString();
        EXPECT_FALSE(conexao.emTransacao());
        EXPECT_EQ(outro->chaves(), c.guardadas);
        EXPECT_EQ(outro->escrever(), "");
        conexao.BeginTrans();
        conexao.Execute(inserir(3));
        conexao.CommitTrans();
        std::set<int> depois = c.guardadas;
        depois.insert(3);
        EXPECT_EQ(outro->chaves(), depois);
    }
}

// The connection owns its transactions: a text holding their control is
// refused by name before anything of it is sent, in a transaction or not, on
// both engines. What the other program reads afterwards is what the caller
// was told, it is never locked out, and the session the connection leaves
// to the next open is out of any transaction.
TEST_F(ControleDaTransacao, TextoQueControlaATransacaoRecusadoEOGravadoEODito)
{
    const Motores este = teste::emPostgreSQL() ? SoPostgreSQL : SoSQLite;
    for (const TextoDeControle& c : textosDeControle) {
        if (c.motores != Ambos && c.motores != este)
            continue;
        SCOPED_TRACE(c.nome);
        conexao.Execute(QStringLiteral("DELETE FROM Valores"));
        conexao.Execute(inserir(1));
        if (c.naTransacao) {
            conexao.BeginTrans();
            conexao.Execute(inserir(2));
        }
        Erro e;
        for (const QString& texto : c.textos) {
            e = teste::erroLancado([&] {
                if (c.via == Via::Execute) {
                    conexao.Execute(texto);
                    return;
                }
                Recordset rs;
                rs.Open(texto, &conexao);
            });
            if (e.numero() != 0)
                break;
        }
        switch (c.dito) {
        case Dito::Sucesso: EXPECT_EQ(e.numero(), 0) << e.descricao().toStdString(); break;
        case Dito::FalhaNoMotor:
            EXPECT_NE(e.numero(), 0);
            EXPECT_FALSE(e.descricao().contains(QStringLiteral("nada foi enviado"))) << e.descricao().toStdString();
            break;
        case Dito::Recusa:
            EXPECT_EQ(e.numero(), ErroAdo::ErroNoComando) << e.descricao().toStdString();
            for (const QString& dito : {QStringLiteral("\"%1\"").arg(QString::fromUtf8(c.nomeada)),
                                        QStringLiteral("nada foi enviado ao banco")})
                EXPECT_TRUE(e.descricao().contains(dito)) << e.descricao().toStdString() << "\n  sem: "
                                                          << dito.toStdString();
        }
        if (c.naTransacao) {
            EXPECT_NO_THROW(conexao.Execute(inserir(3)));
            EXPECT_NO_THROW(c.desfazer ? conexao.RollbackTrans() : conexao.CommitTrans());
        }
        const std::set<int> lidas = outro->chaves();
        EXPECT_EQ(lidas, c.guardadas);
        EXPECT_EQ(outro->escrever(), "");
        // The session goes to the reserve and comes back for the next open.
        conexao.Close();
        EXPECT_EQ(outro->escrever(), "");
        conexao.Open();
        conexao.BeginTrans();
        conexao.Execute(inserir(50));
        conexao.RollbackTrans();
        EXPECT_EQ(outro->chaves(), c.guardadas);
        RecordProperty(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(c.nome),
                                                     c.naTransacao ? "na transação" : "fora")
                           .toStdString(),
                       QStringLiteral("dito: %1 | outro cliente leu: %2")
                           .arg(e.numero() ? e.descricao() : QStringLiteral("sucesso"), lista(lidas))
                           .toStdString());
        if (HasFailure())
            return;
    }
}

// A COPY from or to the program is refused at once, in a transaction or
// not, through Execute or a record set, and the session goes on: the
// transaction it was in commits, a write after is stored.
TEST_F(ControleDaTransacao, CopiaDoProgramaRecusadaSemPrenderOPrograma)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "COPY is the server's";
    const struct {
        const char* sql;
        bool naTransacao;
        Via via;
    } copias[] = {
        {"COPY Valores FROM STDIN", false, Via::Execute},
        {"COPY Valores (Cd_Chave) FROM STDIN WITH (FORMAT csv)", true, Via::Execute},
        {"COPY Valores TO STDOUT", false, Via::Open},
        {"COPY (SELECT Cd_Chave FROM Valores) TO STDOUT", true, Via::Open},
    };
    const Prazo prazo("uma COPY do programa", std::chrono::seconds(20));
    int chave = 0;
    for (const auto& c : copias) {
        SCOPED_TRACE(c.sql);
        ++chave;
        if (c.naTransacao) {
            conexao.BeginTrans();
            conexao.Execute(inserir(100 + chave));
        }
        const Erro e = teste::erroDe([&] {
            if (c.via == Via::Execute) {
                conexao.Execute(QString::fromUtf8(c.sql));
                return;
            }
            Recordset rs;
            rs.Open(QString::fromUtf8(c.sql), &conexao);
        });
        EXPECT_EQ(e.numero(), ErroAdo::ErroNoComando) << e.descricao().toStdString();
        EXPECT_TRUE(e.descricao().contains(QStringLiteral("COPY ... FROM STDIN ou TO STDOUT")))
            << e.descricao().toStdString();
        if (c.naTransacao)
            conexao.CommitTrans();
        conexao.Execute(inserir(chave));
    }
    EXPECT_EQ(outro->chaves(), (std::set<int>{1, 2, 3, 4, 102, 104}));
    EXPECT_EQ(outro->escrever(), "");
}

// A function's BEGIN ATOMIC body whose words end, case and begin are names
// there (quoted, qualified, a column, a label after AS or bare) runs alone,
// as the server reads it; followed by a COMMIT or a COPY to the program, the
// text is refused by name at once, through Execute, Execute counting or a
// record set, in a transaction or not: nothing of it stored, and the
// transaction it was in goes on to its commit.
TEST_F(ControleDaTransacao, CorpoAtomicoComNomesDePalavrasLidoComoOServidor)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "BEGIN ATOMIC is the server's";
    if (const int versao = teste::versaoDoPostgreSQL(); versao < 14)
        GTEST_SKIP() << "o PostgreSQL " << versao << " não tem corpos BEGIN ATOMIC, que vêm com o 14";
    conexao.Execute(QStringLiteral("CREATE TABLE Nomes (\"end\" integer, \"case\" integer, begin integer)"));
    conexao.Execute(QStringLiteral("INSERT INTO Nomes VALUES (2, 3, 5)"));
    const auto funcao = [](const char* corpo) {
        return QStringLiteral("CREATE FUNCTION nomes_vexo() RETURNS integer LANGUAGE SQL\nBEGIN ATOMIC\n  SELECT 1;\n"
                              "  %1;\nEND")
            .arg(QString::fromUtf8(corpo));
    };
    const struct {
        QString criacao;
        const char* leitura;  // by the other client once the text alone ran
        const char* lido;
    } textos[] = {
        {funcao("SELECT \"end\" + \"case\" FROM Nomes"), "SELECT nomes_vexo()", "5"},
        {funcao("SELECT U&\"\\0065nd\" FROM Nomes"), "SELECT nomes_vexo()", "2"},
        {funcao("SELECT n.end * n.case FROM Nomes n"), "SELECT nomes_vexo()", "6"},
        {funcao("SELECT n . case FROM Nomes n"), "SELECT nomes_vexo()", "3"},
        {funcao("SELECT n. end FROM Nomes AS n"), "SELECT nomes_vexo()", "2"},
        {funcao("SELECT begin FROM Nomes"), "SELECT nomes_vexo()", "5"},
        {funcao("SELECT begin atomic FROM Nomes"), "SELECT nomes_vexo()", "5"},
        {funcao("SELECT 7 AS end"), "SELECT nomes_vexo()", "7"},
        {funcao("SELECT 8 AS case"), "SELECT nomes_vexo()", "8"},
        {funcao("SELECT 9 AS begin"), "SELECT nomes_vexo()", "9"},
        {funcao("SELECT 10 end"), "SELECT nomes_vexo()", "10"},
        {funcao("SELECT 11 case"), "SELECT nomes_vexo()", "11"},
        {funcao("SELECT CASE WHEN begin > 0 THEN begin END end FROM Nomes"), "SELECT nomes_vexo()", "5"},
        {funcao("SELECT x.case FROM (SELECT CASE WHEN true THEN 12 END AS case) x"), "SELECT nomes_vexo()", "12"},
        {QStringLiteral("CREATE VIEW NomesVexo AS SELECT begin atomic FROM Nomes"), "SELECT atomic FROM NomesVexo",
         "5"},
    };
    const struct {
        QString depois;
        const char* nomeada;  // empty: the text runs
    } finais[] = {
        {QString(), ""},
        {QStringLiteral(";\nCOMMIT"), "COMMIT"},
        {QStringLiteral(";\nCOPY Valores TO STDOUT"), "COPY Valores TO STDOUT"},
    };
    const Prazo prazo("um corpo atômico seguido de COMMIT ou COPY", std::chrono::seconds(120));
    for (const auto& t : textos) {
        for (const auto& f : finais) {
            for (const int via : {0, 1, 2}) {
                for (const bool naTransacao : {false, true}) {
                    const QString texto = t.criacao + f.depois;
                    SCOPED_TRACE(QStringLiteral("%1 (via %2%3)")
                                     .arg(texto, QString::number(via),
                                          naTransacao ? QStringLiteral(", na transação") : QString())
                                     .toStdString());
                    conexao.Execute(QStringLiteral("DELETE FROM Valores"));
                    conexao.Execute(QStringLiteral("DROP FUNCTION IF EXISTS nomes_vexo"));
                    conexao.Execute(QStringLiteral("DROP VIEW IF EXISTS NomesVexo"));
                    if (naTransacao) {
                        conexao.BeginTrans();
                        conexao.Execute(inserir(2));
                    }
                    const Erro e = teste::erroLancado([&] {
                        int linhas = 0;
                        if (via == 0)
                            conexao.Execute(texto);
                        else if (via == 1)
                            conexao.Execute(texto, linhas);
                        else
                            Recordset().Open(texto, &conexao);
                    });
                    if (naTransacao) {
                        EXPECT_NO_THROW(conexao.Execute(inserir(3)));
                        EXPECT_NO_THROW(conexao.CommitTrans());
                    }
                    const bool corre = *f.nomeada == 0;
                    if (corre) {
                        EXPECT_EQ(e.numero(), 0) << e.descricao().toStdString();
                        EXPECT_EQ(outro->texto(t.leitura), t.lido);
                    } else {
                        EXPECT_EQ(e.numero(), ErroAdo::ErroNoComando) << e.descricao().toStdString();
                        for (const QString& dito : {QStringLiteral("\"%1\"").arg(QString::fromUtf8(f.nomeada)),
                                                    QStringLiteral("nada foi enviado ao banco")})
                            EXPECT_TRUE(e.descricao().contains(dito)) << e.descricao().toStdString();
                        EXPECT_EQ(outro->numero("SELECT COUNT(*) FROM pg_proc WHERE proname = 'nomes_vexo'") +
                                      outro->numero("SELECT COUNT(*) FROM pg_class WHERE relname = 'nomesvexo'"),
                                  0);
                    }
                    EXPECT_EQ(outro->chaves(), (naTransacao ? std::set<int>{2, 3} : std::set<int>{}));
                }
            }
        }
    }
}

// A function that takes a session-level advisory lock and changes settings,
// the layer's own among them (those its texts rely on are guarded apart:
// a change of one is told), or a procedure that does, called as a query,
// by CALL or inside a transaction: once the connection is closed no lock is
// held, and the next open's session has every setting as the station set it.
TEST_F(ControleDaTransacao, SessaoMudadaPorFuncaoPassadaAdianteComoAEstacaoADeixou)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "PostgreSQL only";
    banco->executarDeFora(QStringLiteral(
        "CREATE FUNCTION vexo_muda() RETURNS int LANGUAGE plpgsql AS $f$ BEGIN "
        "PERFORM pg_advisory_lock(4321); PERFORM set_config('work_mem', '4321kB', false); "
        "PERFORM set_config('statement_timeout', '0', false); "
        "PERFORM set_config('client_min_messages', 'debug1', false); RETURN 1; END $f$"));
    banco->executarDeFora(QStringLiteral("CREATE PROCEDURE vexo_ajusta() LANGUAGE plpgsql AS $f$ BEGIN "
                                         "PERFORM pg_advisory_lock(4321); "
                                         "PERFORM set_config('work_mem', '4321kB', false); END $f$"));
    const QStringList ajustes{QStringLiteral("work_mem"), QStringLiteral("statement_timeout"),
                              QStringLiteral("TimeZone"), QStringLiteral("client_min_messages"),
                              QStringLiteral("DateStyle")};
    const auto lidos = [&] {
        QStringList valores;
        for (const QString& a : ajustes)
            valores << valorDe(conexao, QStringLiteral("SHOW ") + a);
        return valores.join(QStringLiteral(", "));
    };
    const auto travasDoBanco = [&] {
        return outro->numero("SELECT COUNT(*) FROM pg_locks l JOIN pg_database d ON d.oid = l.database "
                             "WHERE l.locktype = 'advisory' AND d.datname = current_database()");
    };
    const QString daEstacao = lidos();
    const struct {
        const char* nome;
        const char* sql;
        Via via;
        bool naTransacao;
    } casos[] = {
        {"função numa consulta", "SELECT vexo_muda() AS a", Via::Open, false},
        {"procedimento", "CALL vexo_ajusta()", Via::Execute, false},
        {"função numa transação", "SELECT vexo_muda() AS a", Via::Open, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString antes = valorDe(conexao, QStringLiteral("SELECT pg_backend_pid()"));
        if (c.naTransacao)
            conexao.BeginTrans();
        if (c.via == Via::Execute) {
            conexao.Execute(QString::fromUtf8(c.sql));
        } else {
            Recordset rs;
            rs.Open(QString::fromUtf8(c.sql), &conexao);
        }
        if (c.naTransacao)
            conexao.CommitTrans();
        ASSERT_EQ(travasDoBanco(), 1);
        conexao.Close();
        // The close sends the release and does not wait for it: the lock
        // goes as soon as the server reads it, before the session is taken.
        const auto inicio = std::chrono::steady_clock::now();
        int travasAposFechar = travasDoBanco();
        for (; travasAposFechar != 0 && std::chrono::steady_clock::now() - inicio < std::chrono::seconds(10);
             travasAposFechar = travasDoBanco())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(travasAposFechar, 0);
        conexao.Open();
        const QString depois = valorDe(conexao, QStringLiteral("SELECT pg_backend_pid()"));
        const QString ajustesDepois = lidos();
        EXPECT_EQ(ajustesDepois.toStdString(), daEstacao.toStdString());
        EXPECT_EQ(valorDe(conexao, QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' "
                                                  "AND pid = pg_backend_pid()"))
                      .toStdString(),
                  "0");
        EXPECT_EQ(outro->numero("SELECT CASE WHEN pg_try_advisory_lock(4321) THEN 1 ELSE 0 END"), 1);
        EXPECT_EQ(outro->numero("SELECT CASE WHEN pg_advisory_unlock(4321) THEN 1 ELSE 0 END"), 1);
        RecordProperty(c.nome, QStringLiteral("mesma sessão: %1 | travas após fechar: %2 | ajustes: %3")
                                   .arg(antes == depois ? "sim" : "não")
                                   .arg(travasAposFechar)
                                   .arg(ajustesDepois)
                                   .toStdString());
    }
}

// SQLite undoes the whole transaction at a statement that finds the file
// full, and says so only by its own state: the connection's transaction
// ends with it, the statements after it are refused rather than run on
// their own, and the commit tells that nothing of it was stored.
TEST_F(ControleDaTransacao, TransacaoDesfeitaPeloMotorNaoSegueForaDela)
{
    if (teste::emPostgreSQL())
        GTEST_SKIP() << "a page cap that fills the database is SQLite's";
    conexao.Execute(QStringLiteral("CREATE TABLE Folha (b BLOB)"));
    conexao.Execute(inserir(1));
    conexao.BeginTrans();
    conexao.Execute(inserir(2));
    conexao.Execute(QStringLiteral("PRAGMA max_page_count = 1"));  // capped at the file's present size
    const Erro cheio = teste::erroDe([&] { conexao.Execute(QStringLiteral("INSERT INTO Folha VALUES (randomblob(100000))")); });
    EXPECT_TRUE(cheio.descricao().contains(QStringLiteral("full"))) << cheio.descricao().toStdString();
    EXPECT_TRUE(cheio.descricao().contains(QStringLiteral("nada dela foi gravado"))) << cheio.descricao().toStdString();
    const Erro seguinte = teste::erroDe([&] { conexao.Execute(inserir(3)); });
    EXPECT_EQ(seguinte.numero(), ErroAdo::TransacaoPerdida) << seguinte.descricao().toStdString();
    const Erro gravar = teste::erroDe([&] { conexao.CommitTrans(); });
    EXPECT_EQ(gravar.numero(), ErroAdo::TransacaoPerdida) << gravar.descricao().toStdString();
    EXPECT_TRUE(gravar.descricao().contains(QStringLiteral("nada dela foi gravado"))) << gravar.descricao().toStdString();
    EXPECT_FALSE(conexao.emTransacao());
    EXPECT_EQ(outro->chaves(), std::set<int>{1});
    EXPECT_EQ(outro->escrever(), "");
    // The next transaction is whole again.
    conexao.Execute(QStringLiteral("PRAGMA max_page_count = 1000000"));
    conexao.BeginTrans();
    conexao.Execute(inserir(4));
    conexao.CommitTrans();
    EXPECT_EQ(outro->chaves(), (std::set<int>{1, 4}));
}

// A COPY from or to the program that reaches the server past the reader
// (sent past the layer, as a text the reader misread would be) ends in
// words that name it, never holding the program: the rows the server asks
// for are refused, which undoes the text; those it sends are dropped, and
// the text run to its end is told as such, its later write stored. The
// session goes on and stores the next write.
TEST_F(ControleDaTransacao, CopiaQueChegaAoServidorTerminaEmPalavras)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "COPY is the server's";
    const struct {
        const char* sql;
        bool naTransacao;
        std::vector<const char*> dito;
        std::set<int> guardadas;  // once the next write (key 1) is stored
    } casos[] = {
        {"COPY Valores TO STDOUT", false, {"(COPY ... TO STDOUT)", "lidas e descartadas"}, {1}},
        {"SELECT 1 AS a; COPY (SELECT Cd_Chave FROM Valores) TO STDOUT; INSERT INTO Valores (Cd_Chave) VALUES (9)",
         false, {"(COPY ... TO STDOUT)", "instrução 2 de 3 do texto: o que o texto fez pode ter sido gravado"}, {1, 9}},
        {"INSERT INTO Valores (Cd_Chave) VALUES (7); COPY Valores FROM STDIN", false,
         {"(COPY ... FROM STDIN)", "recusou a cópia", "instrução 2 de 2 do texto: o texto todo foi desfeito"}, {1}},
        {"COPY Valores (Cd_Chave) FROM STDIN WITH (FORMAT csv)", true, {"(COPY ... FROM STDIN)", "recusou a cópia"},
         {1}},
    };
    const Prazo prazo("uma COPY que chegou ao servidor", std::chrono::seconds(60));
    int vez = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        conexao.Execute(QStringLiteral("DELETE FROM Valores"));
        if (c.naTransacao) {
            conexao.BeginTrans();
            conexao.Execute(inserir(8));
        }
        const Erro e = teste::erroDe([&] { porFora(conexao, c.sql); });
        for (const char* parte : c.dito)
            EXPECT_TRUE(e.descricao().contains(QString::fromUtf8(parte))) << e.descricao().toStdString();
        EXPECT_TRUE(e.descricao().contains(QStringLiteral("o que a conexão não atende"))) << e.descricao().toStdString();
        RecordProperty("copia" + std::to_string(++vez), std::string(c.sql) + " => " + e.descricao().toStdString());
        if (c.naTransacao)
            conexao.RollbackTrans();
        conexao.Execute(inserir(1));
        EXPECT_EQ(outro->chaves(), c.guardadas);
    }
}

// A write that waits on a row another computer holds, past its command
// time-out, is told in words the user acts on (the record in use on another
// computer, nothing of it stored, try again), never the server's; the
// connection and its transaction stay usable, and tried again once the row
// is free it stores what it wrote.
TEST_F(ControleDaTransacao, EscritaQueEsperaOutroComputadorDitaEmPalavras)
{
    if (!teste::emPostgreSQL())
        GTEST_SKIP() << "SQLite holds the whole file, not a row";
    conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave, Nr_Long) VALUES (1, 10)"));
    Connection outroComputador;
    outroComputador.setConnectionString(conexao.ConnectionString());
    outroComputador.Open();
    outroComputador.BeginTrans();
    outroComputador.Execute(QStringLiteral("UPDATE Valores SET Nr_Long = 20 WHERE Cd_Chave = 1"));
    conexao.setCommandTimeout(1);
    conexao.BeginTrans();
    const QString escrita = QStringLiteral("UPDATE Valores SET Nr_Long = 30 WHERE Cd_Chave = 1");
    const Erro dito = teste::erroDe([&] { conexao.Execute(escrita); });
    const std::string texto = dito.descricao().toStdString();
    EXPECT_EQ(dito.numero(), ErroNumero::FalhaGenerica) << texto;
    EXPECT_NE(texto.find("Falha ao executar \"UPDATE Valores"), std::string::npos) << texto;
    EXPECT_NE(texto.find("está em uso em outro computador"), std::string::npos) << texto;
    EXPECT_NE(texto.find("nada desta instrução foi gravado. Tente de novo"), std::string::npos) << texto;
    for (const char* doServidor : {"ERROR", "canceling", "statement timeout"})
        EXPECT_EQ(texto.find(doServidor), std::string::npos) << doServidor << "\n" << texto;
    conexao.RollbackTrans();
    outroComputador.RollbackTrans();
    outroComputador.Close();
    conexao.BeginTrans();
    conexao.Execute(escrita);
    conexao.CommitTrans();
    EXPECT_EQ(outro->texto("SELECT Nr_Long FROM Valores WHERE Cd_Chave = 1"), "30");
}
