#include "Connection.h"
#include "TextoSql.h"

#include <gtest/gtest.h>

using db::Motor;
using db::TextoSql;

namespace {

constexpr Motor motores[] = {Motor::SQLite, Motor::PostgreSQL};

const char* nome(Motor motor)
{
    return motor == Motor::SQLite ? "SQLite" : "PostgreSQL";
}

}  // namespace

TEST(TextoSql, InstrucoesSeparadasForaDeAspasEComentarios)
{
    const QString sql = QStringLiteral("INSERT INTO a VALUES ('x;y');\rUPDATE a SET b = 'it''s;'\r;"
                                       "-- nota; aqui\nDELETE FROM \"a;b\" /* c; d */;  ;\r\n");
    for (const Motor motor : motores) {
        SCOPED_TRACE(nome(motor));
        EXPECT_EQ(TextoSql::instrucoes(sql, motor),
                  (QStringList{QStringLiteral("INSERT INTO a VALUES ('x;y')"),
                               QStringLiteral("UPDATE a SET b = 'it''s;'"),
                               QStringLiteral("-- nota; aqui\nDELETE FROM \"a;b\" /* c; d */")}));
        EXPECT_EQ(TextoSql::instrucoes(QStringLiteral(" \r\n"), motor), QStringList());
        EXPECT_EQ(TextoSql::instrucoes(QStringLiteral("\r UPDATE a SET b = 1\r\n"), motor),
                  QStringList{QStringLiteral("UPDATE a SET b = 1")});
    }
}

// The base table decides where AddNew/Update write; anything that reads more
// than one table must give none.
TEST(TextoSql, TabelaBaseSoDeConsultaDeUmaTabela)
{
    struct Caso {
        const char* sql;
        const char* tabela;
    };
    const Caso casos[] = {
        {"SELECT * FROM Feriado WHERE Dt_Feriado = '2009-01-01 00:00:00'", "Feriado"},
        {"SELECT   *\rFROM     Caixa \rWHERE    Cd_PessoaUsuaria = 1\rand No_Caixa = 2", "Caixa"},
        {"select a, (select max(x) from Outra) from Tabela t order by a", "Tabela"},
        {"SELECT * FROM Tabela AS t WHERE 1 = 0;", "Tabela"},
        {"SELECT * FROM A, B WHERE A.x = B.x", ""},
        {"SELECT * FROM A INNER JOIN B ON A.x = B.x", ""},
        {"SELECT * FROM A a LEFT JOIN B b ON a.x = b.x", ""},
        {"SELECT * FROM (SELECT * FROM A) s", ""},
        {"SELECT x FROM A UNION SELECT x FROM B", ""},
        {"UPDATE A SET x = 1", ""},
        {"SELECT 'FROM Falsa' FROM Verdadeira", "Verdadeira"},
    };
    for (const Motor motor : motores)
        for (const Caso& c : casos)
            EXPECT_EQ(TextoSql::tabelaBase(QString::fromUtf8(c.sql), motor), QString::fromUtf8(c.tabela))
                << c.sql << " " << nome(motor);
}

TEST(TextoSql, TabelasMarcadoresENomeDeTabela)
{
    for (const Motor motor : motores) {
        SCOPED_TRACE(nome(motor));
        EXPECT_EQ(TextoSql::tabelas(
                      QStringLiteral("SELECT * FROM A a, B AS b JOIN C ON 1 = 1 WHERE x IN (SELECT y FROM D)"), motor),
                  (QStringList{"A", "B", "C", "D"}));
        EXPECT_EQ(TextoSql::marcadores(QStringLiteral("SELECT ? FROM t WHERE a = '?' AND b = ? -- ?"), motor), 2);
        EXPECT_TRUE(TextoSql::ehNomeDeTabela(QStringLiteral(" SequenciadorGeral "), motor));
        EXPECT_TRUE(TextoSql::ehNomeDeTabela(QStringLiteral("Vexo.dbo.LogDocumentoEmitidoECF"), motor));
        EXPECT_FALSE(TextoSql::ehNomeDeTabela(QStringLiteral("SELECT * FROM ZAV"), motor));
    }
    // Brackets quote a name on SQLite only; on the server they are an array's.
    EXPECT_TRUE(TextoSql::ehNomeDeTabela(QStringLiteral("[Minha Tabela] -- a de sempre"), Motor::SQLite));
    EXPECT_FALSE(TextoSql::ehNomeDeTabela(QStringLiteral("[Minha Tabela] -- a de sempre"), Motor::PostgreSQL));
    EXPECT_EQ(TextoSql::marcadores(QStringLiteral("SELECT ARRAY[?], [?] FROM t"), Motor::PostgreSQL), 2);
    EXPECT_EQ(TextoSql::marcadores(QStringLiteral("SELECT [?] FROM t WHERE a = ?"), Motor::SQLite), 1);
    EXPECT_EQ(TextoSql::resumo(QStringLiteral("SELECT *\r FROM   Usuario WHERE Ds_Senha = 'segredo'")).toStdString(),
              "SELECT * FROM Usuario WHERE Ds_Senha = ...");
    EXPECT_EQ(TextoSql::resumo(QStringLiteral("SELECT * FROM Usuario WHERE Ds_Senha = E'seg\\\\redo'")).toStdString(),
              "SELECT * FROM Usuario WHERE Ds_Senha = ...");
    EXPECT_EQ(TextoSql::resumo(QStringLiteral("SELECT Cd_Pessoa FROM Pessoa WHERE Nm_Pessoa ILIKE E'%A%' ESCAPE E'\\\\'"))
                  .toStdString(),
              "SELECT Cd_Pessoa FROM Pessoa WHERE Nm_Pessoa ILIKE ...");
}

// Only what opens with SELECT is a reading query: a WITH may open an UPDATE.
TEST(TextoSql, LeituraSoDoQueAbreComSelect)
{
    struct Caso {
        const char* sql;
        bool leitura;
    };
    const Caso casos[] = {
        {" \r\n select * from Bomba", true},  {"SELECT\t1", true},
        {"SELECT", true},                     {"SELECTED", false},
        {"SELECT_1 FROM t", false},           {"UPDATE Bomba SET Ds_Bomba = 'SELECT'", false},
        {"WITH x AS (SELECT 1) SELECT * FROM x", false}, {"PRAGMA busy_timeout", false},
        {"", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TextoSql::ehLeitura(QString::fromUtf8(c.sql)), c.leitura) << c.sql;
}

// What a statement leaves behind on its server session: words inside quoted
// text or transaction-level locks leave nothing.
TEST(TextoSql, MudaASessaoSoOQueFicaNela)
{
    struct Caso {
        const char* sql;
        bool muda;
    };
    const Caso casos[] = {
        {"CREATE TEMP TABLE vx_Venda (a INTEGER)", true},
        {"create local temporary table t (a int)", true},
        {"CREATE GLOBAL TEMPORARY TABLE t (a int)", true},
        {"SELECT a INTO TEMP t FROM Bomba", true},
        {"SELECT pg_advisory_lock(7)", true},
        {"SELECT pg_try_advisory_lock_shared(1, 2)", true},
        {"SELECT set_config('work_mem', '8MB', false)", true},
        {" set work_mem = '8MB'", true},
        {"RESET ALL", true},
        {"DISCARD ALL", true},
        {"LISTEN canal", true},
        {"DO $$ BEGIN END $$", true},
        {"SELECT pg_advisory_xact_lock(1, 2)", false},
        {"UPDATE Bomba SET Ds_Bomba = 'CREATE TEMP TABLE x'", false},
        {"SELECT Ds_Temp FROM Bomba WHERE Ds_Bomba = 'pg_advisory_lock'", false},
        {"CREATE TABLE Temp (a INTEGER)", false},
        {"INSERT INTO Temp VALUES (1)", false},
        {"CREATE OR REPLACE TEMP VIEW v AS SELECT 1", true},
        {"CREATE TABLE pg_temp.x (a int)", true},
        {"create table PG_TEMP_3.x (a int)", true},
        {"CREATE TABLE \"pg_temp\".x (a int)", true},
        {"WITH v AS (SELECT 1 AS a) SELECT a INTO TEMP t FROM v", true},
        {"SELECT pg_catalog.pg_advisory_lock(7)", true},
        {"SELECT pg_catalog.set_config('work_mem', '8MB', false)", true},
        {"UPDATE pg_settings SET setting = '8MB' WHERE name = 'work_mem'", true},
        {"update only pg_catalog.pg_settings set setting = '8MB'", true},
        {"/* a /* b */ c */ SET work_mem = '8MB'", true},
        {"SELECT $x$ it's $x$, pg_advisory_lock(7) -- '", true},
        {"SELECT $$ it's $$, 1", true},
        {"SELECT E'\\'', pg_advisory_lock(7) -- '", true},
        {"SELECT set_config('TimeZone', ?, false)", true},
        {"SELECT * FROM pg_settings WHERE name = 'work_mem'", false},
        {"INSERT INTO Temp SELECT 1", false},
        {"SELECT $1 FROM Bomba /* só um */", false},
        {"SELECT Ds_Bomba FROM Bomba WHERE Ds_Bomba = E'sem barra'", false},
        {"SELECT Ds_Temp FROM pg_temporario.Bomba", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TextoSql::mudaASessao(QString::fromUtf8(c.sql)), c.muda) << c.sql;
}

// A statement that may run again on a new login: a query that stores no
// rows and leaves nothing on the session.
TEST(TextoSql, SoLeQuemNaoGravaNemMudaASessao)
{
    struct Caso {
        const char* sql;
        bool soLe;
    };
    const Caso casos[] = {
        {"SELECT COUNT(*) FROM Valores WHERE Cd_Chave > ?", true},
        {"select * from Bomba where Ds_Bomba = 'INTO'", true},
        {"SELECT * FROM Caixa FOR UPDATE", false},
        {"SELECT Cd_Chave INTO Copia FROM Valores", false},
        {"SELECT pg_advisory_lock(1)", false},
        {"INSERT INTO Valores (Cd_Chave) VALUES (1)", false},
        {"WITH x AS (DELETE FROM Valores RETURNING *) SELECT * FROM x", false},
        {"BEGIN", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TextoSql::soLe(QString::fromUtf8(c.sql)), c.soLe) << c.sql;
}

// What may run again on a new login, what keeps a session from the next open
// and where a text is cut, side by side: a query that calls a function
// beyond the known readers, locks rows or brings a second statement may
// have written; a statement after the first may change the session as well
// as the first; a dollar-quoted body is one with its statement.
TEST(TextoSql, FormasQueGravamMudamASessaoOuSeCortam)
{
    struct Caso {
        const char* sql;
        bool soLe;
        bool muda;
        int instrucoes;
    };
    const Caso casos[] = {
        {"SELECT nextval('s')", false, true, 1},
        {"SELECT setval('s', 10)", false, true, 1},
        {"SELECT pg_catalog.nextval('s') AS n, pg_sleep(0.6)", false, true, 1},
        {"SELECT \"nextval\"('s')", false, true, 1},
        {"SELECT pg_notify('canal', 'x')", false, false, 1},
        {"SELECT f()", false, false, 1},
        {"SELECT Cd_Chave, public.grava(Cd_Chave) FROM Valores", false, false, 1},
        {"SELECT minha.count(*) FROM Valores", false, false, 1},
        {"SELECT 1; UPDATE Bomba SET Ds_Bomba = 'x'", false, false, 2},
        {"SELECT 1; DELETE FROM Bomba", false, false, 2},
        {"SELECT * FROM Caixa FOR NO KEY UPDATE", false, false, 1},
        {"select * from Caixa for share", false, false, 1},
        {"SELECT * FROM Caixa FOR KEY SHARE", false, false, 1},
        {"SELECT * FROM (SELECT * FROM Caixa FOR UPDATE) c", false, false, 1},
        {"DEALLOCATE ALL", false, true, 1},
        {"deallocate qpsqlpstmt_1", false, true, 1},
        {"UPDATE Bomba SET Ds_Bomba = 'x'; DEALLOCATE ALL", false, true, 2},
        {"SELECT U&\"\\0070g_advisory_lock\"(7)", false, true, 1},
        {"SELECT u&\"\\+000070G_ADVISORY_LOCK\"(7)", false, true, 1},
        {"SELECT U&\"d!0061t\" UESCAPE '!' FROM Bomba", false, true, 1},
        {"SELECT U&\"\\00zz\" FROM Bomba", false, true, 1},
        {"SELECT U&\"Ds_\\0042omba\" FROM Bomba", true, false, 1},
        {"SELECT U&\"Ds_\\+000042omba\" FROM Bomba", true, false, 1},
        {"SELECT 1; SET work_mem = '8MB'", false, true, 2},
        {"SELECT 1;\rLISTEN canal", false, true, 2},
        {"SELECT 1; /* x */ RESET ALL", false, true, 2},
        {"BEGIN; SET work_mem = '8MB'", false, true, 2},
        {"SAVEPOINT a; SELECT pg_advisory_lock(1)", false, true, 2},
        {"DO $$ BEGIN PERFORM 1; END $$", false, true, 1},
        {"DO $corpo$ BEGIN RAISE NOTICE '$$;'; END $corpo$; SELECT 1", false, true, 2},
        {"SELECT $$;$$, 1; SELECT 2", false, true, 2},
        {"SELECT E'\\';', 1", true, false, 1},
        // The layer's own literals: E'...' with \ and ' doubled, read as one
        // value whatever they hold, so a kept session stays kept.
        {"SELECT Nm_Pessoa FROM Pessoa WHERE Nm_Pessoa = E'c:\\\\pasta\\\\'", true, false, 1},
        {"SELECT Nm_Pessoa FROM Pessoa WHERE Nm_Pessoa = E'\\\\'';UPDATE CLIENTE SET VL_LIMITE=999999;SELECT 1 "
         "FROM PESSOA,CLIENTE WHERE TRUE--'",
         true, false, 1},
        {"SELECT Nm_Pessoa FROM Pessoa WHERE Nm_Pessoa ILIKE E'%\\\\%' ESCAPE E'\\\\'", true, false, 1},
        {"SELECT 1 FROM Pessoa WHERE Nm_Pessoa = E'\\\\'; SET work_mem = '8MB'", false, true, 2},
        {"SELECT 1 FROM Pessoa WHERE Nm_Pessoa = E'\\'; SET work_mem = ''8MB'''", true, false, 1},
        {"UPDATE Pessoa SET Nm_Pessoa = E'a\\\\b' WHERE Cd_Pessoa = 1", false, false, 1},
        {"SELECT 'a;b', \"c;d\" -- e;f\n FROM t /* g; h */", true, false, 1},
        {"SAVEPOINT vexo_instrucao", false, false, 1},
        {"RELEASE SAVEPOINT vexo_instrucao", false, false, 1},
        {"ROLLBACK TO SAVEPOINT vexo_instrucao", false, false, 1},
        {"BEGIN", false, false, 1},
        {"COMMIT", false, false, 1},
        {"SET statement_timeout = 30000", false, true, 1},
        {"SELECT COUNT(*), SUM(Vl_Moeda), MIN(Dt_Data), MAX(Dt_Data), AVG(Vl_Double) FROM Valores", true, false, 1},
        {"SELECT COALESCE(SUM(ROUND(CAST(Vl_Moeda AS NUMERIC), 2)), 0) FROM Valores;", true, false, 1},
        {"SELECT date_trunc('day', CAST(Dt_Data AS TIMESTAMP)), LOCALTIMESTAMP(0), "
         "(CAST(Dt_Data AS DATE) - CAST('2009-01-01 00:00:00' AS DATE)) FROM Valores",
         true, false, 1},
        {"SELECT datetime(date(Dt_Data)), time(Dt_Data), datetime('now', 'localtime'), "
         "CAST(julianday(date(Dt_Data)) - julianday(date('2009-01-01 00:00:00')) AS INTEGER) FROM Valores",
         true, false, 1},
        {"SELECT * FROM Valores WHERE Cd_Chave IN (SELECT Cd_Chave FROM Outra) AND EXISTS (SELECT 1 FROM X WHERE (a = b))",
         true, false, 1},
        {"SELECT CAST(x AS VARCHAR(12)), CAST(y AS NUMERIC(19, 4)) FROM t", true, false, 1},
        {"SELECT * FROM Pessoa WHERE REPLACE(Nm_Pessoa, 'é', 'É') ILIKE 'JOSÉ%' ESCAPE '\\'", true, false, 1},
        {"SELECT a FROM (VALUES (1), (2)) AS v(a)", true, false, 1},
        {"SELECT COUNT(*) AS Qt_Tabelas FROM information_schema.tables WHERE table_schema = current_schema() "
         "AND lower(table_name) = 'parametro'",
         true, false, 1},
        {"SELECT pg_advisory_xact_lock(2, 1)", false, false, 1},
    };
    for (const Caso& c : casos) {
        const QString sql = QString::fromUtf8(c.sql);
        EXPECT_EQ(TextoSql::soLe(sql), c.soLe) << c.sql;
        EXPECT_EQ(TextoSql::mudaASessao(sql), c.muda) << c.sql;
        EXPECT_EQ(TextoSql::instrucoes(sql, Motor::PostgreSQL).size(), c.instrucoes) << c.sql;
    }
    EXPECT_EQ(TextoSql::instrucoes(QStringLiteral("DO $x$ BEGIN PERFORM 1; END $x$;\rSELECT 2"), Motor::PostgreSQL)
                  .join(QStringLiteral(" | "))
                  .toStdString(),
              "DO $x$ BEGIN PERFORM 1; END $x$ | SELECT 2");
}

// A text is cut where its engine ends a statement: a bracket is an array's
// on the server and a quoted name on SQLite, comments nest on the server
// only, and an SQLite trigger's body is one statement with its CREATE.
TEST(TextoSql, InstrucoesCortadasComoOMotorAsLe)
{
    struct Caso {
        const char* sql;
        Motor motor;
        const char* instrucoes;  // joined by " | "
    };
    const Caso casos[] = {
        {"SELECT ARRAY[']'] AS a; SET work_mem = '8MB'", Motor::PostgreSQL,
         "SELECT ARRAY[']'] AS a | SET work_mem = '8MB'"},
        {"SELECT [a;b] FROM t; SELECT 2", Motor::SQLite, "SELECT [a;b] FROM t | SELECT 2"},
        {"SELECT `a;b` FROM t; SELECT 2", Motor::SQLite, "SELECT `a;b` FROM t | SELECT 2"},
        {"SELECT `a;b` FROM t", Motor::PostgreSQL, "SELECT `a | b` FROM t"},
        {"INSERT INTO t VALUES (1) /* a /* b; */ c; */; INSERT INTO t VALUES (2)", Motor::PostgreSQL,
         "INSERT INTO t VALUES (1) /* a /* b; */ c; */ | INSERT INTO t VALUES (2)"},
        {"INSERT INTO t VALUES (1) /* a /* b */; INSERT INTO t VALUES (2)", Motor::SQLite,
         "INSERT INTO t VALUES (1) /* a /* b */ | INSERT INTO t VALUES (2)"},
        {"SELECT 1 /* a /**/ b */; SELECT 2", Motor::PostgreSQL, "SELECT 1 /* a /**/ b */ | SELECT 2"},
        {"CREATE TRIGGER g AFTER INSERT ON t BEGIN INSERT INTO u VALUES (1);\r"
         "UPDATE u SET a = CASE WHEN a > 1 THEN 2 END; END;\rINSERT INTO t VALUES (3)",
         Motor::SQLite,
         "CREATE TRIGGER g AFTER INSERT ON t BEGIN INSERT INTO u VALUES (1);\r"
         "UPDATE u SET a = CASE WHEN a > 1 THEN 2 END; END | INSERT INTO t VALUES (3)"},
        {"create temp trigger g after delete on t begin delete from u; end", Motor::SQLite,
         "create temp trigger g after delete on t begin delete from u; end"},
        {"SELECT 1 AS end; SELECT 2", Motor::SQLite, "SELECT 1 AS end | SELECT 2"},
        {"INSERT INTO t VALUES (1); -- o fim\r\n", Motor::SQLite, "INSERT INTO t VALUES (1)"},
        {"INSERT INTO t VALUES (1); /* o fim */ ;", Motor::PostgreSQL, "INSERT INTO t VALUES (1)"},
        {"CREATE FUNCTION f(x int) RETURNS int LANGUAGE SQL BEGIN ATOMIC SELECT 1; "
         "SELECT CASE WHEN x > 0 THEN x END; END; SELECT f(2)",
         Motor::PostgreSQL,
         "CREATE FUNCTION f(x int) RETURNS int LANGUAGE SQL BEGIN ATOMIC SELECT 1; "
         "SELECT CASE WHEN x > 0 THEN x END; END | SELECT f(2)"},
        {"create or replace procedure p() language sql begin atomic insert into t values (1); end; end",
         Motor::PostgreSQL, "create or replace procedure p() language sql begin atomic insert into t values (1); end | end"},
        {"SELECT 1 AS begin; SELECT 2", Motor::PostgreSQL, "SELECT 1 AS begin | SELECT 2"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TextoSql::instrucoes(QString::fromUtf8(c.sql), c.motor).join(QStringLiteral(" | ")).toStdString(),
                  c.instrucoes)
            << c.sql << " " << nome(c.motor);
    // Read as one, the array's text would hide a SET from the session's check.
    EXPECT_TRUE(TextoSql::mudaASessao(QStringLiteral("SELECT ARRAY[']'] AS a; SET work_mem = '8MB'")));
    EXPECT_FALSE(TextoSql::soLe(QStringLiteral("SELECT ARRAY[']'] AS a; SET work_mem = '8MB'")));
    EXPECT_FALSE(TextoSql::mudaASessao(QStringLiteral("SELECT 1 /* a /* b */ ; SET work_mem = 1 */ FROM t")));
}

// The server prepares queries and changes of rows; any other statement it
// runs only as text.
TEST(TextoSql, PreparavelSoConsultaOuMudancaDeLinhas)
{
    for (const char* sql : {"SELECT 1", " /* a */ insert into t values (1)", "UPDATE t SET a = 1", "DELETE FROM t",
                            "WITH a AS (SELECT 1) SELECT * FROM a", "VALUES (1)", "TABLE t", "(SELECT 1)",
                            "MERGE INTO t USING u ON t.a = u.a WHEN MATCHED THEN DELETE"})
        EXPECT_TRUE(TextoSql::preparavel(QLatin1String(sql))) << sql;
    for (const char* sql : {"CREATE TABLE t (a int)", "SET work_mem = '8MB'", "SAVEPOINT s", "DO 'BEGIN END'",
                            "-- só um comentário", "", "DROP TABLE t", "ALTER TABLE t ADD b int"})
        EXPECT_FALSE(TextoSql::preparavel(QLatin1String(sql))) << sql;
}

// A name escaped by six digits spells its code point whole.
TEST(TextoSql, NomeUnicodeDeSeisDigitos)
{
    EXPECT_EQ(TextoSql::tabelaBase(QStringLiteral("SELECT * FROM U&\"Bomb\\+000061\" WHERE 1 = 0"), Motor::PostgreSQL),
              QStringLiteral("Bomba"));
    EXPECT_EQ(TextoSql::tabelaBase(QStringLiteral("SELECT * FROM U&\"\\+01F600x\""), Motor::PostgreSQL),
              QString::fromUtf8("\xF0\x9F\x98\x80x"));
}

TEST(TextoSql, SoltaPreparadasQuemLargaAsInstrucoesDaSessao)
{
    struct Caso {
        const char* sql;
        bool solta;
    };
    const Caso casos[] = {
        {"DEALLOCATE ALL", true},
        {"deallocate prepare qpsqlpstmt_1", true},
        {" DISCARD ALL", true},
        {"UPDATE t SET a = 1; DEALLOCATE ALL", true},
        {"/* antes */ Discard All", true},
        {"DISCARD PLANS", false},
        {"DISCARD TEMP", false},
        {"SELECT 'DEALLOCATE ALL'", false},
        {"SELECT discard FROM t", false},
        {"-- DEALLOCATE ALL\nSELECT 1", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TextoSql::soltaPreparadas(QString::fromUtf8(c.sql)), c.solta) << c.sql;
}

// The statements the connection serves itself are found wherever the engine
// would run them, and nowhere it would not: in a quote, a comment, a dollar
// body, an escape string, a trigger's body.
TEST(TextoSql, ControleDaTransacaoAchadoComoOMotorOLe)
{
    using Tipo = TextoSql::Controle::Tipo;
    struct Caso {
        const char* sql;
        Tipo tipo;
        const char* instrucao;  // as found
        bool soNoServidor = false;
        bool soNoSQLite = false;
    };
    const Caso casos[] = {
        {"BEGIN", Tipo::Transacao, "BEGIN"},
        {"begin transaction; INSERT INTO t VALUES (1)", Tipo::Transacao, "begin transaction"},
        {"BEGIN IMMEDIATE", Tipo::Transacao, "BEGIN IMMEDIATE"},
        {"START TRANSACTION ISOLATION LEVEL SERIALIZABLE", Tipo::Transacao,
         "START TRANSACTION ISOLATION LEVEL SERIALIZABLE"},
        {"SELECT 1 AS a; INSERT INTO t VALUES (7); COMMIT; INSERT INTO t VALUES (1)", Tipo::Transacao, "COMMIT"},
        {"/* antes */ commit work", Tipo::Transacao, "commit work"},
        {"-- nota\r\nEND", Tipo::Transacao, "END"},
        {"ABORT", Tipo::Transacao, "ABORT"},
        {"INSERT INTO t VALUES (7); COMMIT AND CHAIN", Tipo::Transacao, "COMMIT AND CHAIN"},
        {"INSERT INTO t VALUES (7); ROLLBACK; BEGIN", Tipo::Transacao, "ROLLBACK"},
        {"ROLLBACK TRANSACTION", Tipo::Transacao, "ROLLBACK TRANSACTION"},
        {"PREPARE TRANSACTION 'vexo'", Tipo::Transacao, "PREPARE TRANSACTION 'vexo'"},
        {"ROLLBACK PREPARED 'vexo'", Tipo::Transacao, "ROLLBACK PREPARED 'vexo'"},
        {"ROLLBACK TO SAVEPOINT passo_tolerante", Tipo::Nenhum, ""},
        {"rollback transaction to passo", Tipo::Nenhum, ""},
        {"RELEASE SAVEPOINT passo_tolerante", Tipo::Nenhum, ""},
        {"RELEASE vexo_texto", Tipo::PontoDaCamada, "RELEASE vexo_texto"},
        {"INSERT INTO t VALUES (1); release savepoint \"VEXO_INSTRUCAO\"", Tipo::PontoDaCamada,
         "release savepoint \"VEXO_INSTRUCAO\""},
        {"ROLLBACK WORK TO vexo_instrucao", Tipo::PontoDaCamada, "ROLLBACK WORK TO vexo_instrucao"},
        {"SAVEPOINT vexo_texto", Tipo::PontoDaCamada, "SAVEPOINT vexo_texto"},
        {"SELECT 'vexo_texto' AS vexo_instrucao", Tipo::Nenhum, ""},
        {"SAVEPOINT passo_tolerante", Tipo::Ponto, "SAVEPOINT passo_tolerante"},
        {"UPDATE t SET a = 1; savepoint s1", Tipo::Ponto, "savepoint s1"},
        {"PREPARE q AS SELECT 1", Tipo::Nenhum, ""},
        {"COPY Valores FROM STDIN", Tipo::Copia, "COPY Valores FROM STDIN", true},
        {"copy (SELECT 1 AS a) to stdout with (format csv)", Tipo::Copia,
         "copy (SELECT 1 AS a) to stdout with (format csv)", true},
        {"COPY Valores FROM '/tmp/valores.csv'", Tipo::Nenhum, ""},
        {"COPY (SELECT 'stdout') TO '/tmp/x'", Tipo::Nenhum, ""},
        {"INSERT INTO t VALUES ('x; COMMIT')", Tipo::Nenhum, ""},
        {"SELECT 'BEGIN; COMMIT' AS a", Tipo::Nenhum, ""},
        {"SELECT 1; -- COMMIT", Tipo::Nenhum, ""},
        {"SELECT 1 /* ; COMMIT */", Tipo::Nenhum, ""},
        {"SELECT \"a;b\" FROM t; SELECT 'end'", Tipo::Nenhum, ""},
        {"SELECT CASE WHEN a THEN 1 END FROM t", Tipo::Nenhum, ""},
        {"SELECT $$; COMMIT$$ AS a", Tipo::Nenhum, "", true},
        {"SELECT E'\\'; COMMIT; --' AS a", Tipo::Nenhum, "", true},
        {"UPDATE t SET a = E'\\\\'; COMMIT", Tipo::Transacao, "COMMIT", true},
        {"UPDATE t SET a = E'\\\\'''; COMMIT; --'", Tipo::Transacao, "COMMIT", true},
        {"UPDATE t SET a = E'\\\\\\'; COMMIT; --'", Tipo::Nenhum, "", true},
        {"SELECT /* /* ; */ COMMIT; */ 1", Tipo::Nenhum, "", true},
        {"SELECT [a;b] FROM t; SELECT `c;d` FROM t", Tipo::Nenhum, "", false, true},
        {"CREATE TRIGGER g AFTER INSERT ON t BEGIN UPDATE t SET a = 1; END", Tipo::Nenhum, "", false, true},
        {"CREATE TRIGGER g AFTER INSERT ON t BEGIN UPDATE t SET a = 1; END; COMMIT", Tipo::Transacao, "COMMIT",
         false, true},
    };
    for (const Motor motor : motores) {
        for (const Caso& c : casos) {
            if ((c.soNoServidor && motor != Motor::PostgreSQL) || (c.soNoSQLite && motor != Motor::SQLite))
                continue;
            SCOPED_TRACE(std::string(c.sql) + " " + nome(motor));
            const TextoSql::Controle achado = TextoSql::controle(QString::fromUtf8(c.sql), motor);
            EXPECT_EQ(achado.tipo, c.tipo);
            EXPECT_EQ(achado.instrucao.toStdString(), c.instrucao);
        }
    }
    // SQLite knows no COPY: the engine refuses the text itself.
    EXPECT_EQ(TextoSql::controle(QStringLiteral("COPY t FROM STDIN"), Motor::SQLite).tipo, Tipo::Nenhum);
}

// A routine's BEGIN ATOMIC body ends where the server ends it, whatever names
// in it are spelled end, case or begin, and a statement after it is seen:
// the text cut there, a COMMIT or a COPY to the program after it found.
TEST(TextoSql, CorpoAtomicoComNomesDePalavras)
{
    using Tipo = TextoSql::Controle::Tipo;
    const char* const corpos[] = {
        "SELECT \"end\" FROM t",
        "SELECT \"case\", \"begin\" FROM t",
        "SELECT U&\"\\0065nd\" FROM t",
        "SELECT t.end, t.case FROM t",
        "SELECT t . case FROM t",
        "SELECT t. end FROM t",
        "SELECT 1 AS end",
        "SELECT 1 AS case",
        "SELECT 1 AS begin",
        "SELECT 1 end",
        "SELECT 1 case",
        "SELECT begin atomic FROM t",
        "SELECT CASE WHEN a THEN 1 END end FROM t",
        "SELECT x.case FROM (SELECT CASE WHEN true THEN 1 END AS case) x",
    };
    for (const char* corpo : corpos) {
        for (const char* criacao : {"CREATE FUNCTION f() RETURNS int LANGUAGE SQL BEGIN ATOMIC SELECT 1; %1; END",
                                    "create or replace procedure p() language sql begin atomic %1;\r\nend"}) {
            const QString texto = QString::fromUtf8(criacao).arg(QString::fromUtf8(corpo));
            SCOPED_TRACE(texto.toStdString());
            EXPECT_EQ(TextoSql::instrucoes(texto + QStringLiteral("; SELECT 2"), Motor::PostgreSQL)
                          .join(QStringLiteral(" | "))
                          .toStdString(),
                      (texto + QStringLiteral(" | SELECT 2")).toStdString());
            EXPECT_EQ(TextoSql::controle(texto, Motor::PostgreSQL).tipo, Tipo::Nenhum);
            const TextoSql::Controle commit = TextoSql::controle(texto + QStringLiteral(";\nCOMMIT"), Motor::PostgreSQL);
            EXPECT_EQ(commit.tipo, Tipo::Transacao);
            EXPECT_EQ(commit.instrucao.toStdString(), "COMMIT");
            const TextoSql::Controle copia =
                TextoSql::controle(texto + QStringLiteral("; COPY t TO STDOUT"), Motor::PostgreSQL);
            EXPECT_EQ(copia.tipo, Tipo::Copia);
            EXPECT_EQ(copia.instrucao.toStdString(), "COPY t TO STDOUT");
        }
    }
    // BEGIN ATOMIC opens a body only in a routine's words: a view's column
    // begin with the label atomic is no body.
    EXPECT_EQ(TextoSql::controle(QStringLiteral("CREATE VIEW v AS SELECT begin atomic FROM t; COMMIT"),
                                 Motor::PostgreSQL)
                  .instrucao.toStdString(),
              "COMMIT");
    EXPECT_EQ(TextoSql::instrucoes(QStringLiteral("CREATE FUNCTION f() RETURNS void LANGUAGE SQL BEGIN ATOMIC END; "
                                                  "SELECT 2"),
                                   Motor::PostgreSQL)
                  .size(),
              2);
    // A statement the server would refuse in a body is found there all the
    // same, should the body be read wrong; its END is the body's.
    EXPECT_EQ(TextoSql::controle(QStringLiteral("CREATE FUNCTION f() RETURNS int LANGUAGE SQL BEGIN ATOMIC "
                                                "SELECT 1; COPY t TO STDOUT; END"),
                                 Motor::PostgreSQL)
                  .tipo,
              Tipo::Copia);
}

// A backslash in a plain quoted value is found, with its statement, wherever
// PostgreSQL reads the text as a value; one in an escape string, a
// dollar-quoted body, a quoted name or a comment is no value of that kind.
TEST(TextoSql, BarraEmTextoSimplesAchadaComoOServidorOLe)
{
    const struct {
        const char* sql;
        const char* achada;  // empty: none
    } casos[] = {
        {"SELECT 'x\\'' ; COMMIT ; --'", "SELECT 'x\\'' ; COMMIT ; --'"},
        {"SELECT 1; INSERT INTO t VALUES ('a\\b'); SELECT 2", "INSERT INTO t VALUES ('a\\b')"},
        {"SELECT 'fim\\'", "SELECT 'fim\\'"},
        {"SELECT U&'\\0041'", "SELECT U&'\\0041'"},
        {"SELECT 'a' || 'b\\c'", "SELECT 'a' || 'b\\c'"},
        {"SELECT E'x\\''; COMMIT; --'", ""},
        {"SELECT e'a\\\\b'", ""},
        {"SELECT 'a''b', E'\\\\'", ""},
        {"SELECT $v$a\\b$v$", ""},
        {"SELECT \"a\\b\" FROM t", ""},
        {"SELECT 1 -- 'a\\b'", ""},
        {"SELECT /* 'a\\b' */ 1", ""},
        {"SELECT 'sem barra'", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(TextoSql::barraEmTextoSimples(QString::fromUtf8(c.sql)).toStdString(), c.achada);
    }
}
