#include "BancoFixture.h"
#include "Command.h"
#include "ErroLancado.h"
#include "MapaErros.h"
#include "Recordset.h"
#include "RelogioFalso.h"
#include "ReservaPostgreSQL.h"
#include "TiposAdo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>
#include <chrono>
#include <functional>
#include <ostream>
#include <thread>

using namespace db;

class ReservaPostgreSQLBanco : public BancoFixture {
protected:
    void SetUp() override
    {
        if (!teste::emPostgreSQL())
            GTEST_SKIP() << "PostgreSQL only";
        ReservaPostgreSQL::esvaziar();
        BancoFixture::SetUp();
    }
    void TearDown() override
    {
        BancoFixture::TearDown();
        ReservaPostgreSQL::esvaziar();
    }

    static QString processo(Connection& c) { return valorDe(c, QStringLiteral("SELECT pg_backend_pid()")); }
    void abrir(Connection& c) const
    {
        c.setConnectionString(banco->stringConexao());
        c.Open();
    }
    // The server's processes on this database other than `exceto`'s.
    int outrasSessoes(Connection& exceto)
    {
        return valorDe(exceto, QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = "
                                              "current_database() AND pid <> pg_backend_pid()"))
            .toInt();
    }
    // A server process ends a moment after its client said goodbye.
    bool sessoesTerminam(Connection& exceto, int esperadas)
    {
        QElapsedTimer t;
        t.start();
        while (outrasSessoes(exceto) != esperadas) {
            if (t.elapsed() > 5000)
                return false;
            QThread::msleep(20);
        }
        return true;
    }
};

// What the program left on a session keeps it from the next open; what a
// new session would not have is not seen there.
TEST_F(ReservaPostgreSQLBanco, SessaoSoEPassadaAdianteSemNadaDoProgramaNela)
{
    struct Caso {
        const char* nome;
        QStringList preparar;
        bool guardada;
        QString conferir;   // run on the next open
        QString esperado;
        QList<Variant> valores = {};  // given: each statement run as a query of these values
        bool consulta = false;        // each statement run as a query, unsplit
        bool recusada = false;        // each statement refused before it is sent
        bool dita = false;            // each statement runs, and its change of the session is told
    };
    const QString rascunho = QStringLiteral("SELECT COUNT(*) FROM pg_class WHERE relname = 'rascunho' "
                                            "AND relpersistence = 't'");
    // Locks of this test's own database: the server's other tests take theirs meanwhile.
    const QString travas = QStringLiteral("SELECT COUNT(*) FROM pg_locks l JOIN pg_database d ON d.oid = l.database "
                                          "WHERE l.locktype = 'advisory' AND d.datname = current_database()");
    const QString memoria = QStringLiteral("SHOW work_mem");
    const QString emTransacao = QStringLiteral("SELECT COUNT(*) FROM Valores");
    const Caso casos[] = {
        {"limpa", {}, true, rascunho, "0"},
        {"com tabela temporária", {"CREATE TEMP TABLE Rascunho (a INTEGER)"}, false, rascunho, "0"},
        {"com trava da sessão", {"SELECT pg_advisory_lock(4321)"}, false, travas, "0"},
        {"com trava da transação já solta", {"SELECT pg_advisory_xact_lock(4321)"}, true, travas, "0"},
        {"com ajuste mudado", {"SET work_mem = '4321kB'"}, false, memoria, valorDe(conexao, memoria)},
        {"com ajuste por função", {"SELECT set_config('work_mem', '4321kB', false)"}, false, memoria,
         valorDe(conexao, memoria)},
        {"com transação aberta por texto", {"BEGIN; INSERT INTO Valores (Cd_Chave) VALUES (1)"}, true, emTransacao,
         "0", {}, false, true},
        {"com visão temporária substituída", {"CREATE OR REPLACE TEMP VIEW Rascunho AS SELECT 1 AS a"}, false,
         rascunho, "0"},
        {"com tabela no esquema temporário", {"CREATE TABLE pg_temp.Rascunho (a INTEGER)"}, false, rascunho, "0"},
        {"com tabela temporária de um WITH", {"WITH v AS (SELECT 1 AS a) SELECT a INTO TEMP Rascunho FROM v"}, false,
         rascunho, "0"},
        {"com trava por nome qualificado", {"SELECT pg_catalog.pg_advisory_lock(4321)"}, false, travas, "0"},
        {"com ajuste pela tabela de ajustes", {"UPDATE pg_settings SET setting = '4321kB' WHERE name = 'work_mem'"},
         false, memoria, valorDe(conexao, memoria)},
        {"com trava depois de texto em dólar", {"SELECT $x$ it's $x$, pg_advisory_lock(4321) -- '"}, false, travas,
         "0"},
        {"com o fuso da camada pedido pelo programa", {"SELECT set_config('TimeZone', ?, false)"}, false,
         QStringLiteral("SHOW TimeZone"), valorDe(conexao, QStringLiteral("SHOW TimeZone")),
         {Variant(QStringLiteral("UTC"))}, false, false, true},
        {"com trava por nome em escapes Unicode", {"SELECT U&\"\\0070g_advisory_lock\"(4321)"}, false, travas, "0"},
        {"com ajuste depois de um ponto e vírgula", {"SELECT 1; SET work_mem = '4321kB'; SELECT 2"}, false, memoria,
         valorDe(conexao, memoria), {}, true},
        {"com escuta depois de um ponto e vírgula", {"SELECT 1; LISTEN vexo_canal; SELECT 2"}, false,
         QStringLiteral("SELECT COUNT(*) FROM pg_listening_channels()"), "0", {}, true},
        {"com ajuste depois de um colchete de matriz", {"SELECT ARRAY[']'] AS a; SET work_mem = '4321kB'"}, false,
         memoria, valorDe(conexao, memoria), {}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString antes = processo(conexao);
        for (const QString& sql : c.preparar) {
            if (c.recusada) {
                EXPECT_EQ(teste::erroDe([&] { conexao.Execute(sql); }).numero(), ErroAdo::ErroNoComando);
                continue;
            }
            const auto enviar = [&] {
                if (c.valores.isEmpty() && !c.consulta) {
                    conexao.Execute(sql);
                    return;
                }
                Recordset rs;
                rs.Open(sql, c.valores, &conexao);
            };
            if (c.dita)
                EXPECT_EQ(teste::erroDe(enviar).numero(), ErroAdo::ErroNoComando);
            else
                enviar();
        }
        conexao.Close();
        conexao.Open();
        EXPECT_EQ(processo(conexao) == antes, c.guardada);
        EXPECT_EQ(valorDe(conexao, c.conferir).toStdString(), c.esperado.toStdString());
    }
}

// A program's DEALLOCATE drops the statements the layer keeps on its
// session: the next open must not meet them gone.
TEST_F(ReservaPostgreSQLBanco, SessaoSemAsInstrucoesGuardadasNaoEPassadaAdiante)
{
    conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (1)"));
    const auto contar = [&] {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT COUNT(*) FROM Valores WHERE Cd_Chave >= ?"), {Variant(0)}, &conexao);
        return rs.Fields(0).Value().paraLong();
    };
    for (const char* desfaz : {"DEALLOCATE ALL", "SELECT 1; DEALLOCATE ALL"}) {
        SCOPED_TRACE(desfaz);
        EXPECT_EQ(contar(), 1);
        Recordset rs;
        rs.Open(QString::fromUtf8(desfaz), &conexao);
        const QString antes = processo(conexao);
        conexao.Close();
        conexao.Open();
        EXPECT_NE(processo(conexao).toStdString(), antes.toStdString());
        EXPECT_EQ(contar(), 1);
    }
}

// A query read to its last row by a kept statement leaves the session free.
TEST_F(ReservaPostgreSQLBanco, SessaoDeUmaConsultaComValoresEPassadaAdiante)
{
    conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (1)"));
    const QString antes = processo(conexao);
    for (int vez = 0; vez < 2; ++vez) {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM Valores WHERE Cd_Chave = ?"), {Variant(1)}, &conexao);
        ASSERT_FALSE(rs.Eof());
        conexao.Close();
        conexao.Open();
        EXPECT_EQ(processo(conexao), antes) << vez;
    }
}

// A connection that ends inside its transaction rolls it back and its
// session logs out.
TEST_F(ReservaPostgreSQLBanco, ConexaoQueTerminaNaTransacaoNaoDeixaASessao)
{
    QString dela;
    {
        Connection emTransacao;
        abrir(emTransacao);
        dela = processo(emTransacao);
        emTransacao.BeginTrans();
        emTransacao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (1)"));
    }
    EXPECT_TRUE(sessoesTerminam(conexao, 0));
    Connection depois;
    abrir(depois);
    EXPECT_NE(processo(depois), dela);
    EXPECT_EQ(valorDe(depois, QStringLiteral("SELECT COUNT(*) FROM Valores")), QStringLiteral("0"));
}

// A kept session whose server process ended is given up at the next open,
// which logs in anew without a word, and the work done on it is kept.
TEST_F(ReservaPostgreSQLBanco, SessaoTerminadaNoServidorETrocadaSemAviso)
{
    const QString antes = processo(conexao);
    conexao.Close();
    banco->administrar({QStringLiteral("SELECT pg_terminate_backend(%1, 10000)").arg(antes)});

    conexao.Open();
    EXPECT_NE(processo(conexao), antes);
    conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (1)"));
    conexao.Close();
    conexao.Open();
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Valores")), 1);
}

TEST_F(ReservaPostgreSQLBanco, SessaoOciosaAlemDoPrazoEFechada)
{
    RelogioFalso relogio;
    struct Caso {
        qint64 espera;  // ms between the close and the open
        bool guardada;
    };
    for (const Caso& c : {Caso{0, true}, Caso{4'999, true}, Caso{5'000, false}, Caso{-1'000, false}}) {
        SCOPED_TRACE(c.espera);
        const QString antes = processo(conexao);
        conexao.Close();
        relogio.avancar(c.espera);
        conexao.Open();
        EXPECT_EQ(processo(conexao) == antes, c.guardada);
    }

    // The next open, of other parameters too, closes it on the server.
    conexao.Close();
    relogio.avancar(5'000);
    Connection outra;
    outra.setConnectionTimeout(9);
    abrir(outra);
    EXPECT_TRUE(sessoesTerminam(outra, 0)) << outrasSessoes(outra) << " sessões esperando";
}

TEST_F(ReservaPostgreSQLBanco, SessaoServeUmaConexaoPorVezESoNaSuaThread)
{
    const QString antes = processo(conexao);
    conexao.Close();

    QString naOutraThread;
    std::thread outra([&] {
        Connection c;
        abrir(c);
        naOutraThread = processo(c);
    });
    outra.join();
    EXPECT_NE(naOutraThread, antes);

    Connection a;
    Connection b;
    abrir(a);
    abrir(b);
    EXPECT_EQ(processo(a), antes);
    EXPECT_NE(processo(b), antes);
    a.Close();
    b.Close();
    // One kept per thread and parameters: the other logged out.
    abrir(conexao);
    EXPECT_TRUE(sessoesTerminam(conexao, 0));
}

// A session taken back has the settings of a new one, the time-out of the
// connection that takes it.
TEST_F(ReservaPostgreSQLBanco, SessaoRetomadaTemOsAjustesDeUmaNova)
{
    const QStringList ajustes = {QStringLiteral("statement_timeout"), QStringLiteral("client_min_messages"),
                                 QStringLiteral("TimeZone"), QStringLiteral("DateStyle"),
                                 QStringLiteral("application_name")};
    const auto lidos = [&](Connection& c) {
        QStringList valores;
        for (const QString& a : ajustes)
            valores << valorDe(c, QStringLiteral("SHOW ") + a);
        return valores;
    };
    const QString antes = processo(conexao);
    conexao.setCommandTimeout(11);
    conexao.BeginTrans();
    conexao.setCommandTimeout(13);
    conexao.RollbackTrans();
    conexao.Close();
    conexao.setCommandTimeout(7);
    conexao.Open();
    ASSERT_EQ(processo(conexao), antes);

    Connection nova;
    nova.setCommandTimeout(7);
    nova.setConnectionString(banco->stringConexao());
    nova.Open();
    ASSERT_NE(processo(nova), antes);
    EXPECT_EQ(lidos(conexao), lidos(nova));
    EXPECT_EQ(valorDe(conexao, QStringLiteral("SHOW statement_timeout")), QStringLiteral("7s"));
}

// Closing for good logs the session out.
TEST_F(ReservaPostgreSQLBanco, FecharDeVezNaoGuardaASessao)
{
    const QString antes = processo(conexao);
    conexao.fecharDeVez();
    conexao.Open();
    EXPECT_NE(processo(conexao), antes);
    EXPECT_TRUE(sessoesTerminam(conexao, 0));
}

namespace {

// A connection parameter changed in a connection string of the test's database.
struct ParametroDiferente {
    const char* nome;
    QString (*mudar)(const teste::BancoDeTeste& banco);
};

QString stringCom(const QString& servidor, const QString& banco, const QString& usuario, const QString& senha)
{
    return QStringLiteral("Provider=PostgreSQL;Data Source=%1;Initial Catalog=%2;User ID=%3;Password=%4;")
        .arg(servidor, banco, usuario, senha);
}

QString hostDe(const teste::BancoDeTeste& b)
{
    return b.servidor().section(QLatin1Char(':'), 0, 0);
}

QString portaDe(const teste::BancoDeTeste& b)
{
    return b.servidor().section(QLatin1Char(':'), 1);
}

const ParametroDiferente parametrosDiferentes[] = {
    {"Host",
     [](const teste::BancoDeTeste& b) {
         const QString outro = hostDe(b) == QLatin1String("localhost") ? QStringLiteral("127.0.0.1")
                                                                        : QStringLiteral("localhost");
         return stringCom(outro + u':' + portaDe(b), b.nomeBanco(), b.usuario(), b.senha());
     }},
    {"Porta",
     [](const teste::BancoDeTeste& b) {
         return stringCom(hostDe(b) + QStringLiteral(":1"), b.nomeBanco(), b.usuario(), b.senha());
     }},
    {"Banco",
     [](const teste::BancoDeTeste& b) {
         return stringCom(b.servidor(), QStringLiteral("postgres"), b.usuario(), b.senha());
     }},
    {"Usuario",
     [](const teste::BancoDeTeste& b) {
         return stringCom(b.servidor(), b.nomeBanco(), QStringLiteral("vexo_outro_usuario"), b.senha());
     }},
    {"Senha",
     [](const teste::BancoDeTeste& b) {
         return stringCom(b.servidor(), b.nomeBanco(), b.usuario(), b.senha() + QStringLiteral("outra"));
     }},
};

void PrintTo(const ParametroDiferente& p, std::ostream* os)
{
    *os << p.nome;
}

class SessaoDeOutrosParametros : public ReservaPostgreSQLBanco,
                                 public ::testing::WithParamInterface<ParametroDiferente> {};

}  // namespace

// A kept session serves only an open of its own parameters: one that differs
// in any logs in anew (or fails as its parameters make it fail), and the
// kept one still waits for its own.
TEST_P(SessaoDeOutrosParametros, NaoEServida)
{
    const QString antes = processo(conexao);
    conexao.Close();
    Connection outra;
    outra.setConnectionString(GetParam().mudar(*banco));
    QString dela;
    try {
        outra.Open();
        dela = processo(outra);
        outra.Close();
    } catch (const Erro& e) {
        dela = e.descricao();
    }
    EXPECT_NE(dela.toStdString(), antes.toStdString());
    conexao.Open();
    EXPECT_EQ(processo(conexao).toStdString(), antes.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Parametros, SessaoDeOutrosParametros, ::testing::ValuesIn(parametrosDiferentes),
                         [](const auto& info) { return std::string(info.param.nome); });

namespace {

// A connection of the test's own beside the one under test (another
// time-out: another key of the reserve), from which the server is told to
// end a process.
class ReservaComAdministrador : public ReservaPostgreSQLBanco {
protected:
    void SetUp() override
    {
        ReservaPostgreSQLBanco::SetUp();
        if (IsSkipped())
            return;
        administrador.setConnectionTimeout(9);
        abrir(administrador);
    }
    void TearDown() override
    {
        if (administrador.State() == adStateOpen)
            administrador.Close();
        ReservaPostgreSQLBanco::TearDown();
    }
    // The server told to end that process; awaited, or ending a moment later.
    void encerrar(const QString& processoDoServidor, bool esperar)
    {
        administrador.Execute(QStringLiteral("SELECT pg_terminate_backend(%1%2)")
                                  .arg(processoDoServidor, esperar ? QStringLiteral(", 10000") : QString()));
    }

    Connection administrador;
};

// What a member does on a connection just opened: a bracket that writes a
// row, the same with another time-out (the open itself sets it on the
// session), a query, or a row written outside a transaction, as text or with
// its value bound.
enum class Trabalho { Colchete, ColcheteComOutroTempo, Consulta, Gravacao, GravacaoComValor };

const char* nomeDe(Trabalho t)
{
    switch (t) {
    case Trabalho::Colchete: return "Colchete";
    case Trabalho::ColcheteComOutroTempo: return "ColcheteComOutroTempo";
    case Trabalho::Consulta: return "Consulta";
    case Trabalho::Gravacao: return "Gravacao";
    case Trabalho::GravacaoComValor: return "GravacaoComValor";
    }
    return "";
}

struct SessaoEncerradaAntesDaAbertura {
    Trabalho trabalho;
    int esperaMs;  // between the server's terminate, not awaited, and the open
};

void PrintTo(const SessaoEncerradaAntesDaAbertura& c, std::ostream* os)
{
    *os << nomeDe(c.trabalho) << " após " << c.esperaMs << " ms";
}

class SessaoEncerradaSemEsperar : public ReservaComAdministrador,
                                  public ::testing::WithParamInterface<SessaoEncerradaAntesDaAbertura> {};

}  // namespace

// The server ends an idle kept session without its end being awaited, and
// the next open comes that long after: the member's work is done each time,
// on a new login, its row stored once.
TEST_P(SessaoEncerradaSemEsperar, TrabalhoDoMembroFeito)
{
    const SessaoEncerradaAntesDaAbertura caso = GetParam();
    for (int vez = 1; vez <= 10; ++vez) {
        SCOPED_TRACE(vez);
        const QString antes = processo(conexao);
        conexao.Close();
        encerrar(antes, false);
        const int tempo = caso.trabalho == Trabalho::ColcheteComOutroTempo ? 30 + vez : 30;
        conexao.setCommandTimeout(tempo);
        std::this_thread::sleep_for(std::chrono::milliseconds(caso.esperaMs));
        conexao.Open();
        const QString inserir = QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (%1)").arg(vez);
        switch (caso.trabalho) {
        case Trabalho::Colchete:
        case Trabalho::ColcheteComOutroTempo:
            conexao.BeginTrans();
            conexao.Execute(inserir);
            conexao.CommitTrans();
            EXPECT_EQ(valorDe(conexao, QStringLiteral("SHOW statement_timeout")).toStdString(),
                      std::to_string(tempo) + "s");
            break;
        case Trabalho::Consulta: {
            Recordset rs;
            rs.Open(QStringLiteral("SELECT COUNT(*) FROM Valores WHERE Cd_Chave >= ?"), {Variant(0)}, &conexao);
            EXPECT_EQ(rs.Fields(0).Value().paraLong(), 0);
            break;
        }
        case Trabalho::Gravacao:
            conexao.Execute(inserir);
            break;
        case Trabalho::GravacaoComValor: {
            Command c(&conexao, QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (?)"));
            c.adicionarParametro(adInteger, int32_t(vez));
            c.Execute();
            break;
        }
        }
        if (caso.trabalho != Trabalho::Consulta) {
            EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Valores")), vez);
        }
        EXPECT_NE(processo(conexao).toStdString(), antes.toStdString());
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Esperas, SessaoEncerradaSemEsperar,
    ::testing::ValuesIn([] {
        std::vector<SessaoEncerradaAntesDaAbertura> casos;
        for (const Trabalho t : {Trabalho::Colchete, Trabalho::ColcheteComOutroTempo, Trabalho::Consulta,
                                 Trabalho::Gravacao, Trabalho::GravacaoComValor})
            for (const int ms : {0, 1, 2, 5, 20})
                casos.push_back({t, ms});
        return casos;
    }()),
    [](const auto& info) {
        return std::string(nomeDe(info.param.trabalho)) + "Apos" + std::to_string(info.param.esperaMs) + "ms";
    });

// The server's farewell comes at once, the end of the stream only once the
// process has dropped the temporary tables a function left (beyond the
// reading of its text, the session was kept): an open between the two takes
// a new login, and a write as its first statement is stored.
TEST_F(ReservaComAdministrador, DespedidaAntesDoFimDaLigacaoNaoEPassadaAdiante)
{
    conexao.Execute(QStringLiteral("CREATE FUNCTION vexo_rascunhos() RETURNS void LANGUAGE plpgsql AS 'BEGIN "
                                   "FOR i IN 1..3000 LOOP EXECUTE format(''CREATE TEMP TABLE r%s (a int)'', i); "
                                   "END LOOP; END'"));
    const QString antes = processo(conexao);
    Recordset rs;
    rs.Open(QStringLiteral("SELECT vexo_rascunhos()"), &conexao);
    rs.Close();
    conexao.Close();
    encerrar(antes, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    conexao.Open();
    conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (1)"));
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Valores")), 1);
    EXPECT_NE(processo(conexao).toStdString(), antes.toStdString());
}

// The link falls between an open that took a kept session and the
// program's first statement. One that writes nothing runs again on a new
// login; a write goes once a round trip found the fall and logged in anew,
// and is stored once; a statement after the first reports the fall, stores
// nothing, and the caller's next open stores it once.
TEST_F(ReservaComAdministrador, SoAPrimeiraInstrucaoQueNaoGravaERefeita)
{
    const auto inserir = [](Connection& c) { c.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (1)")); };
    const auto consultar = [](Connection& c) {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT COUNT(*) FROM Valores"), &c);
    };
    struct Caso {
        const char* nome;
        std::function<void(Connection&)> antesDaQueda;
        std::function<void(Connection&)> passo;
        bool feita;  // once the fall was found, on a new login
        int linhas;  // in Valores once the step was done
    };
    const Caso casos[] = {
        {"início de um colchete", {}, [&](Connection& c) {
             c.BeginTrans();
             inserir(c);
             c.CommitTrans();
         }, true, 1},
        {"consulta", {}, consultar, true, 0},
        {"consulta com valores", {}, [](Connection& c) {
             Recordset rs;
             rs.Open(QStringLiteral("SELECT COUNT(*) FROM Valores WHERE Cd_Chave > ?"), {Variant(0)}, &c);
         }, true, 0},
        {"tempo de comando", {}, [](Connection& c) {
             c.setCommandTimeout(12);
             EXPECT_EQ(valorDe(c, QStringLiteral("SHOW statement_timeout")).toStdString(), "12s");
         }, true, 0},
        {"gravação", {}, inserir, true, 1},
        {"gravação contando linhas", {}, [](Connection& c) {
             int linhas = 0;
             c.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (1)"), linhas);
         }, true, 1},
        {"consulta que grava uma tabela", {}, [](Connection& c) {
             c.Execute(QStringLiteral("SELECT Cd_Chave INTO Copia FROM Valores"));
         }, true, 0},
        {"gravação depois da primeira", consultar, inserir, false, 1},
        {"consulta depois da primeira", consultar, consultar, false, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        conexao.Execute(QStringLiteral("DELETE FROM Valores"));
        const QString antes = processo(conexao);
        conexao.Close();
        conexao.Open();
        if (c.antesDaQueda)
            c.antesDaQueda(conexao);
        encerrar(antes, true);
        if (c.feita) {
            EXPECT_NO_THROW(c.passo(conexao));
            EXPECT_NE(processo(conexao).toStdString(), antes.toStdString());
        } else {
            const Erro e = teste::erroDe([&] { c.passo(conexao); });
            EXPECT_EQ(e.numero(), ErroNumero::FalhaGenerica) << e.descricao().toStdString();
            ASSERT_EQ(conexao.State(), adStateClosed);
            EXPECT_EQ(valorDe(administrador, QStringLiteral("SELECT COUNT(*) FROM Valores")).toStdString(), "0");
            conexao.Open();
            c.passo(conexao);
        }
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Valores")), c.linhas);
        if (HasFailure())
            return;
    }
}

// The link falls 250 ms into the program's first statement on a kept
// session, one whose effect outlives the fall (a sequence, a row a function
// stored on a link of its own): the caller meets the fall or its success,
// never the effect twice.
TEST_F(ReservaComAdministrador, QuedaDuranteAPrimeiraInstrucaoNaoRepeteSeuEfeito)
{
    try {
        administrador.Execute(QStringLiteral("CREATE EXTENSION IF NOT EXISTS dblink"));
    } catch (const Erro& e) {
        GTEST_SKIP() << "dblink indisponível no servidor: " << e.descricao().toStdString();
    }
    QStringList ligacao{QStringLiteral("host=") + hostDe(*banco), QStringLiteral("port=") + portaDe(*banco),
                        QStringLiteral("dbname=") + banco->nomeBanco(), QStringLiteral("user=") + banco->usuario()};
    if (!banco->senha().isEmpty())
        ligacao << QStringLiteral("password=") + banco->senha();
    administrador.Execute(QStringLiteral("CREATE SEQUENCE vexo_s"));
    administrador.Execute(QStringLiteral("CREATE TABLE vexo_linhas (a INTEGER)"));
    administrador.Execute(
        QStringLiteral("CREATE FUNCTION vexo_grava() RETURNS int LANGUAGE plpgsql AS 'BEGIN "
                       "PERFORM dblink_exec(''%1'', ''INSERT INTO vexo_linhas VALUES (1)''); "
                       "PERFORM pg_sleep(0.6); RETURN 1; END'")
            .arg(ligacao.join(u' ')));
    struct Caso {
        const char* nome;
        QString instrucao;
        QString efeito;  // read afterwards: 1 when done once
    };
    const Caso casos[] = {
        {"sequência", QStringLiteral("SELECT nextval('vexo_s') AS n, pg_sleep(0.6)"),
         QStringLiteral("SELECT last_value FROM vexo_s")},
        {"função que grava por sua conta", QStringLiteral("SELECT vexo_grava()"),
         QStringLiteral("SELECT COUNT(*) FROM vexo_linhas")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString antes = processo(conexao);
        conexao.Close();
        conexao.Open();
        std::thread queda([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            banco->administrar({QStringLiteral("SELECT pg_terminate_backend(%1, 10000)").arg(antes)});
        });
        try {
            Recordset rs;
            rs.Open(c.instrucao, &conexao);
        } catch (const Erro& e) {
            EXPECT_EQ(e.numero(), ErroNumero::FalhaGenerica) << e.descricao().toStdString();
            EXPECT_EQ(conexao.State(), adStateClosed);
        }
        queda.join();
        EXPECT_EQ(valorDe(administrador, c.efeito).toStdString(), "1");
        if (conexao.State() != adStateOpen)
            conexao.Open();
    }
}

// The server refuses the new login a fallen link calls for, at the first
// statement on a kept session, read or write: the connection is closed, and
// the next statement meets error 3709, not the closed driver's words.
TEST_F(ReservaComAdministrador, NovoLoginRecusadoDepoisDaQuedaFechaAConexao)
{
    const QString papel = QStringLiteral("vexo_sem_login_%1").arg(QCoreApplication::applicationPid());
    const QString senha = banco->senha().isEmpty() ? QString() : QStringLiteral(" PASSWORD '%1'").arg(banco->senha());
    banco->administrar({QStringLiteral("DROP ROLE IF EXISTS %1").arg(papel),
                        QStringLiteral("CREATE ROLE %1 LOGIN%2").arg(papel, senha)});
    const auto removerPapel = qScopeGuard([&] {
        ReservaPostgreSQL::esvaziar();
        banco->administrar({QStringLiteral("DROP ROLE IF EXISTS %1").arg(papel)});
    });
    struct Caso {
        const char* nome;
        std::function<void(Connection&)> passo;
    };
    const Caso casos[] = {
        {"consulta", [](Connection& c) { valorDe(c, QStringLiteral("SELECT COUNT(*) FROM pg_class")); }},
        {"gravação", [](Connection& c) { c.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (1)")); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        administrador.Execute(QStringLiteral("ALTER ROLE %1 LOGIN").arg(papel));
        Connection dele;
        dele.setConnectionString(stringCom(banco->servidor(), banco->nomeBanco(), papel, banco->senha()));
        dele.Open();
        const QString antes = processo(dele);
        dele.Close();
        dele.Open();
        // Seen from the other connection: a statement on this one would be its first.
        ASSERT_EQ(valorDe(administrador, QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1 "
                                                        "AND usename = '%2'")
                                             .arg(antes, papel))
                      .toStdString(),
                  "1");
        administrador.Execute(QStringLiteral("ALTER ROLE %1 NOLOGIN").arg(papel));
        encerrar(antes, true);

        const Erro recusa = teste::erroDe([&] { c.passo(dele); });
        EXPECT_EQ(recusa.numero(), ErroNumero::FalhaLogin) << recusa.descricao().toStdString();
        EXPECT_EQ(dele.State(), adStateClosed);
        const Erro depois = teste::erroDe([&] { c.passo(dele); });
        EXPECT_EQ(depois.numero(), ErroNumero::ConexaoInvalida) << depois.descricao().toStdString();
        EXPECT_EQ(valorDe(administrador, QStringLiteral("SELECT COUNT(*) FROM Valores")).toStdString(), "0");
    }
}
