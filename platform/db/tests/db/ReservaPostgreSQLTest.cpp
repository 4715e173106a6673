#include "BancoFixture.h"
#include "Command.h"
#include "ErroLancado.h"
#include "InstrucaoPostgreSQL.h"
#include "MapaErros.h"
#include "OutroCliente.h"
#include "LoginComPapelPadrao.h"
#include "PapelDeTeste.h"
#include "Recordset.h"
#include "RelogioFalso.h"
#include "ReservaPostgreSQL.h"
#include "SessoesDoServidor.h"
#include "TiposAdo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThread>
#include <QTimeZone>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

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

// The data layer writes every text as E'...', its \ and ' doubled: a
// statement of such values, a backslash and a quote among them, leaves its
// session to be handed on like any other, and the values stay as typed.
TEST_F(ReservaPostgreSQLBanco, SessaoDeTextosComEscapesEPassadaAdiante)
{
    const QString antes = processo(conexao);
    const struct {
        const char* sql;
        bool consulta;
    } casos[] = {
        {"INSERT INTO Valores (Cd_Chave, Ds_Texto) VALUES (1, E'c:\\\\pasta\\\\')", false},
        {"UPDATE Valores SET Ds_Texto = Ds_Texto || E'\\\\'';SET work_mem = ''8MB'';--' WHERE Cd_Chave = 1", false},
        {"SELECT * FROM Valores WHERE Ds_Texto ILIKE E'%\\\\\\\\%' ESCAPE E'\\\\'", true},
        {"SELECT * FROM Valores WHERE Ds_Texto <> E'\\\\'''", true},
    };
    for (const auto& c : casos) {
        if (c.consulta) {
            Recordset rs;
            rs.Open(QString::fromUtf8(c.sql), &conexao);
            EXPECT_FALSE(rs.Eof()) << c.sql;
        } else {
            conexao.Execute(QString::fromUtf8(c.sql));
        }
        conexao.Close();
        conexao.Open();
        EXPECT_EQ(processo(conexao), antes) << c.sql;
    }
    EXPECT_EQ(valorDe(conexao, QStringLiteral("SELECT Ds_Texto FROM Valores")).toStdString(),
              "c:\\pasta\\\\';SET work_mem = '8MB';--");
    EXPECT_EQ(valorDe(conexao, QStringLiteral("SELECT setting = reset_val FROM pg_settings WHERE name = 'work_mem'")),
              QStringLiteral("True"));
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
    ASSERT_TRUE(banco->encerrarSessoes(QStringLiteral("SELECT %1 AS pid").arg(antes)));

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

// A kept session taken by an open of another time-out is handed on again:
// the repair of its next close sets the time-out asked last, not the one of
// its first close, so the open after it, asking that same time-out and so
// setting nothing, runs under it as the server reports.
TEST_F(ReservaPostgreSQLBanco, TempoPedidoNaRetomadaValeDepoisDoReparo)
{
    const QString antes = processo(conexao);
    int colchete = 0;
    for (const int segundos : {30, 45, 45}) {
        SCOPED_TRACE(++colchete);
        conexao.Close();
        conexao.setCommandTimeout(segundos);
        conexao.Open();
        ASSERT_EQ(processo(conexao), antes);
        conexao.BeginTrans();
        conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (%1)").arg(colchete));
        conexao.CommitTrans();
        EXPECT_EQ(valorDe(conexao, QStringLiteral("SHOW statement_timeout")).toStdString(),
                  std::to_string(segundos) + "s");
    }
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
        if (esperar)
            EXPECT_TRUE(
                teste::encerrarSessoes(administrador, QStringLiteral("SELECT %1 AS pid").arg(processoDoServidor)));
        else
            administrador.Execute(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(processoDoServidor));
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

namespace {

// A link to the server that closes slowly: each connection to port() is
// passed on to the server, and once the server's side ends, the program's
// side stays open for `atraso` more, or until the program closes it. Told to
// hold the server's farewell, it hands what the server sends on to the
// program only after the program's next message, as a farewell still on its
// way arrives.
class LigacaoDemorada {
public:
    LigacaoDemorada(const QString& host, int porta, std::chrono::milliseconds atraso)
        : m_destino(resolver(host, porta)), m_atraso(atraso)
    {
        m_escuta = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t tamanho = sizeof local;
        if (::bind(m_escuta, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 || ::listen(m_escuta, 8) != 0
            || ::getsockname(m_escuta, reinterpret_cast<sockaddr*>(&local), &tamanho) != 0)
            return;
        m_porta = ntohs(local.sin_port);
        m_aceitar = std::thread([this] { aceitar(); });
    }
    // Every link it passes on ends with it.
    ~LigacaoDemorada()
    {
        ::shutdown(m_escuta, SHUT_RDWR);
        if (m_aceitar.joinable())
            m_aceitar.join();
        ::close(m_escuta);
        {
            const std::lock_guard trava(m_trava);
            for (const int lado : m_lados)
                ::shutdown(lado, SHUT_RDWR);
        }
        for (std::thread& t : m_repasses)
            t.join();
    }
    int porta() const { return m_porta; }
    void reterDespedida() { m_reter = true; }
    // Waits until the server's side of every link ended and all the server
    // sent on it, its farewell too, was taken in on the program's side, or
    // is held here; false when not within `ate`.
    bool despedidaRecebida(std::chrono::milliseconds ate)
    {
        std::unique_lock trava(m_trava);
        return m_recebida.wait_for(trava, ate, [this] { return m_despedidas == m_repasses.size(); });
    }

private:
    static sockaddr_in resolver(const QString& host, int porta)
    {
        sockaddr_in destino{};
        destino.sin_family = AF_INET;
        destino.sin_port = htons(uint16_t(porta));
        ::inet_pton(AF_INET, host == QLatin1String("localhost") ? "127.0.0.1" : host.toLatin1().constData(),
                    &destino.sin_addr);
        return destino;
    }
    void aceitar()
    {
        for (int programa; (programa = ::accept(m_escuta, nullptr, nullptr)) >= 0;) {
            const std::lock_guard trava(m_trava);
            m_repasses.emplace_back([this, programa] { repassar(programa); });
        }
    }
    void repassar(int programa)
    {
        const int servidor = ::socket(AF_INET, SOCK_STREAM, 0);
        {
            const std::lock_guard trava(m_trava);
            m_lados.insert(m_lados.end(), {programa, servidor});
        }
        if (::connect(servidor, reinterpret_cast<const sockaddr*>(&m_destino), sizeof m_destino) == 0) {
            pollfd lados[2] = {{programa, POLLIN, 0}, {servidor, POLLIN, 0}};
            char bloco[8192];
            std::string retido;  // of the server's, held
            for (bool aberta = true; aberta && ::poll(lados, 2, -1) > 0;) {
                for (int i = 0; aberta && i < 2; ++i) {
                    if (!lados[i].revents)
                        continue;
                    const ssize_t lidos = ::read(lados[i].fd, bloco, sizeof bloco);
                    if (i == 1 && lidos > 0 && m_reter) {
                        retido.append(bloco, size_t(lidos));
                        continue;
                    }
                    if (i == 0 && lidos > 0)
                        soltar(programa, retido);
                    aberta = lidos > 0 && ::write(lados[1 - i].fd, bloco, size_t(lidos)) == lidos;
                    if (!aberta && i == 1) {
                        // The server's side ended: the program's waits.
                        despedir(programa, retido);
                        pollfd fim{programa, POLLIN, 0};
                        ::poll(&fim, 1, int(m_atraso.count()));
                    }
                }
            }
        }
        const std::lock_guard trava(m_trava);
        std::erase_if(m_lados, [&](int lado) { return lado == programa || lado == servidor; });
        ::close(servidor);
        ::close(programa);
    }

    // The held farewell goes to the program, and what the server sends
    // after it passes as it comes.
    void soltar(int programa, std::string& retido)
    {
        m_reter = false;
        if (!retido.empty() && ::write(programa, retido.data(), retido.size()) != ssize_t(retido.size()))
            ::shutdown(programa, SHUT_RDWR);
        retido.clear();
    }
    // What was written to the program's side is taken in there once none of
    // it waits for the other end's acknowledgement; a held farewell goes once
    // the program speaks again.
    void despedir(int programa, std::string& retido)
    {
        int pendentes = 0;
        for (int i = 0; i < 5000 && ::ioctl(programa, SIOCOUTQ, &pendentes) == 0 && pendentes > 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        {
            const std::lock_guard trava(m_trava);
            ++m_despedidas;
            m_recebida.notify_all();
        }
        if (retido.empty())
            return;
        pollfd fala{programa, POLLIN, 0};
        char bloco[8192];
        if (::poll(&fala, 1, 10000) > 0 && ::read(programa, bloco, sizeof bloco) > 0)
            soltar(programa, retido);
    }

    sockaddr_in m_destino;
    std::chrono::milliseconds m_atraso;
    int m_escuta = -1;
    int m_porta = 0;
    std::thread m_aceitar;
    std::vector<std::thread> m_repasses;  // one a link, under m_trava
    std::atomic<bool> m_reter = false;
    std::mutex m_trava;
    std::vector<int> m_lados;  // the sockets of the links being passed on
    std::condition_variable m_recebida;
    size_t m_despedidas = 0;  // links whose server's side ended, all it sent taken in or held
};

}  // namespace

// The server's farewell comes at once, the end of the stream only a while
// later (a link that closes slowly): an open between the two takes a new
// login, so its first write meets no fallen link to prove and renew, and is
// stored once.
TEST_F(ReservaComAdministrador, DespedidaAntesDoFimDaLigacaoNaoEPassadaAdiante)
{
    LigacaoDemorada ligacao(hostDe(*banco), portaDe(*banco).toInt(), std::chrono::milliseconds(3000));
    ASSERT_NE(ligacao.porta(), 0);
    conexao.Close();
    conexao.setConnectionString(stringCom(QStringLiteral("127.0.0.1:%1").arg(ligacao.porta()), banco->nomeBanco(),
                                          banco->usuario(), banco->senha()));
    conexao.Open();
    const QString antes = processo(conexao);
    conexao.Close();
    // Once its repair is answered the session waits idle; then its process ends.
    QElapsedTimer t;
    t.start();
    bool ociosa = false;
    while (!(ociosa = valorDe(administrador, QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1 "
                                                            "AND state = 'idle' AND query <> 'SELECT pg_backend_pid()'")
                                                 .arg(antes))
                      == QLatin1String("1"))
           && t.elapsed() < 10000)
        QThread::msleep(5);
    ASSERT_TRUE(ociosa);
    encerrar(antes, true);
    // The process's end is not its farewell's arrival: the open comes once
    // the program's side took it in.
    ASSERT_TRUE(ligacao.despedidaRecebida(std::chrono::seconds(10)));
    conexao.Open();
    const qint64 idas = InstrucaoPostgreSQL::idasAoServidor();
    conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (1)"));
    EXPECT_EQ(InstrucaoPostgreSQL::idasAoServidor() - idas, 1);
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

// A bracket on a kept session whose first statement writes: whatever the
// open read just before (the server's answer to a time-out set anew, a
// repair answered before the open, or nothing, the session unused), the
// write goes after one round trip that proves the link, its only cost. The
// row is stored once, on the same server process.
TEST_F(ReservaPostgreSQLBanco, PrimeiraGravacaoLogoAposAAberturaComUmaIdaAMais)
{
    const auto inserir = [](Connection& c, int chave) {
        c.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (%1)").arg(chave));
    };
    const auto inserirComValor = [](Connection& c, int chave) {
        Command comando(&c, QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (?)"));
        comando.adicionarParametro(adInteger, int32_t(chave));
        comando.Execute();
    };
    enum class Antes { OutroTempo, ReparoRespondido, SemUso };
    struct Caso {
        const char* nome;
        std::function<void(Connection&, int)> gravar;
        Antes antes;  // what the open found
        int idasDaGravacao;  // on a proved link: a statement with values is prepared at its first run, then kept
    };
    const Caso casos[] = {
        {"gravação", inserir, Antes::OutroTempo, 1},
        {"gravação com valor", inserirComValor, Antes::OutroTempo, 2},
        {"gravação com valor já preparada", inserirComValor, Antes::OutroTempo, 1},
        {"gravação com o reparo respondido antes da abertura", inserir, Antes::ReparoRespondido, 1},
        {"gravação numa sessão sem uso", inserir, Antes::SemUso, 1},
    };
    int chave = 0;
    int tempo = 30;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString antes = processo(conexao);
        conexao.Close();
        switch (c.antes) {
        case Antes::OutroTempo: conexao.setCommandTimeout(++tempo); break;
        case Antes::ReparoRespondido: {
            // Its process idle again once it sent the answers.
            Connection outra;
            outra.setConnectionTimeout(9);
            abrir(outra);
            QElapsedTimer t;
            t.start();
            while (valorDe(outra, QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1 AND "
                                                 "state = 'idle' AND query LIKE 'SET SESSION AUTHORIZATION%'")
                                      .arg(antes))
                       != QLatin1String("1")
                   && t.elapsed() < 10000)
                QThread::msleep(5);
            break;
        }
        case Antes::SemUso:
            conexao.Open();
            conexao.Close();
            break;
        }
        conexao.Open();
        const qint64 idas = InstrucaoPostgreSQL::idasAoServidor();
        c.gravar(conexao, ++chave);
        EXPECT_EQ(InstrucaoPostgreSQL::idasAoServidor() - idas, c.idasDaGravacao + 1);
        EXPECT_EQ(processo(conexao).toStdString(), antes.toStdString());
        EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM Valores WHERE Cd_Chave = %1").arg(chave)), 1);
    }
}

// The server ends a kept session after the open read its repair's answers
// and before the first write, or before that open: whether its farewell is
// in the socket when the open looks, or when the write is asked for, or
// still on its way, the write goes once, on a new login, never on the ended
// link; at what a login and the write cost when the open saw the farewell,
// else one round trip more, the proof that met the end. So too when the
// link's end of stream comes only much later.
TEST_F(ReservaComAdministrador, QuedaEntreAAberturaEAPrimeiraGravacaoNaoLevaAGravacaoALigacaoCaida)
{
    enum class Ligacao { Direta, Demorada, DespedidaACaminho };
    const struct {
        const char* nome;
        Ligacao ligacao;
        bool depoisDaAbertura;  // the server ends it once the open, setting a new time-out, had its answer
    } casos[] = {
        {"ligação que fecha logo, encerrada antes da abertura", Ligacao::Direta, false},
        {"ligação que fecha logo, encerrada depois da abertura", Ligacao::Direta, true},
        {"ligação que fecha devagar, encerrada antes da abertura", Ligacao::Demorada, false},
        {"ligação que fecha devagar, encerrada depois da abertura", Ligacao::Demorada, true},
        {"despedida ainda a caminho na gravação", Ligacao::DespedidaACaminho, true},
    };
    // Of the open and the write when the open saw the farewell, as in the
    // first case; each from a login of its own, with the same statements
    // kept.
    std::optional<qint64> vistaNaAbertura;
    // The program's clock stands still: the write comes at once after the
    // open, however long the server took to end the session.
    RelogioFalso relogio;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        std::optional<LigacaoDemorada> ligacao;
        conexao.fecharDeVez();
        conexao.setConnectionString(banco->stringConexao());
        if (c.ligacao != Ligacao::Direta) {
            ligacao.emplace(hostDe(*banco), portaDe(*banco).toInt(), std::chrono::milliseconds(3000));
            ASSERT_NE(ligacao->porta(), 0);
            conexao.setConnectionString(stringCom(QStringLiteral("127.0.0.1:%1").arg(ligacao->porta()),
                                                  banco->nomeBanco(), banco->usuario(), banco->senha()));
        }
        conexao.Open();
        conexao.Execute(QStringLiteral("DELETE FROM Valores"));
        const QString antes = processo(conexao);
        conexao.Close();
        const auto terminar = [&] {
            if (c.ligacao == Ligacao::DespedidaACaminho)
                ligacao->reterDespedida();
            encerrar(antes, true);
            if (ligacao) {
                ASSERT_TRUE(ligacao->despedidaRecebida(std::chrono::seconds(10)));
            }
        };
        qint64 inicio = 0;
        if (c.depoisDaAbertura) {
            conexao.setCommandTimeout(conexao.CommandTimeout() + 1);
            conexao.Open();
            terminar();
            inicio = InstrucaoPostgreSQL::idasAoServidor();
        } else {
            terminar();
            inicio = InstrucaoPostgreSQL::idasAoServidor();
            conexao.Open();
        }
        EXPECT_NO_THROW(conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (1)")));
        const qint64 idas = InstrucaoPostgreSQL::idasAoServidor() - inicio;
        if (!vistaNaAbertura)
            vistaNaAbertura = idas;
        EXPECT_EQ(idas, *vistaNaAbertura + (c.depoisDaAbertura ? 1 : 0));
        EXPECT_NE(processo(conexao).toStdString(), antes.toStdString());
        EXPECT_EQ(valorDe(administrador, QStringLiteral("SELECT COUNT(*) FROM Valores")).toStdString(), "1");
        conexao.fecharDeVez();
        conexao.setConnectionString(banco->stringConexao());
        conexao.Open();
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
            EXPECT_TRUE(banco->encerrarSessoes(QStringLiteral("SELECT %1 AS pid").arg(antes)));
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

// What an administrator's function or trigger leaves on its session, which
// no text of the program's shows. The next bracket on the session handed on
// reads, field by field, what a fresh login reads, its writes are stored
// (another client reads them), and no lock is held while it waits.
TEST_F(ReservaComAdministrador, SessaoDeixadaPorFuncaoEPassadaAdianteComoUmLoginNovo)
{
    const PapelDeTeste semDireitos(*banco, QStringLiteral("vexo_sem_direitos_"), QString());
    const QString& papel = semDireitos.nome();
    for (const char* sql : {"CREATE SEQUENCE vexo_seq",
                            "CREATE FUNCTION vexo_deixa(o text) RETURNS int LANGUAGE plpgsql AS $f$ BEGIN "
                            "EXECUTE o; RETURN 1; END $f$",
                            "CREATE FUNCTION vexo_gatilho() RETURNS trigger LANGUAGE plpgsql AS $f$ BEGIN "
                            "EXECUTE TG_ARGV[0]; RETURN NEW; END $f$",
                            "CREATE TABLE Disparo (a integer)"})
        banco->executarDeFora(QString::fromUtf8(sql));
    OutroCliente outro(*banco);
    ASSERT_EQ(outro.falha(), "");
    struct Caso {
        const char* nome;
        QString deixado;        // run by the function, or by the trigger
        bool porGatilho = false;
        bool naTransacao = false;
    };
    const Caso casos[] = {
        {"papel", QStringLiteral("SET ROLE %1").arg(papel)},
        {"papel numa transação", QStringLiteral("SET ROLE %1").arg(papel), false, true},
        {"papel por um gatilho", QStringLiteral("SET ROLE %1").arg(papel), true},
        {"autorização da sessão", QStringLiteral("SET SESSION AUTHORIZATION %1").arg(papel)},
        {"tabela temporária com o nome de uma da estação", QStringLiteral("CREATE TEMP TABLE Valores (Cd_Chave integer)")},
        {"tabela temporária por um gatilho", QStringLiteral("CREATE TEMP TABLE Valores (Cd_Chave integer)"), true},
        {"instrução preparada", QStringLiteral("PREPARE vexo_p AS SELECT 1")},
        {"valor de sequência", QStringLiteral("SELECT nextval('vexo_seq')")},
        {"ajuste próprio", QStringLiteral("SET vexo.marca = 'x'")},
        {"trava da sessão", QStringLiteral("SELECT pg_advisory_lock(4321)")},
        {"escuta", QStringLiteral("LISTEN vexo_canal")},
        {"cursor mantido", QStringLiteral("DECLARE vexo_c CURSOR WITH HOLD FOR SELECT 1")},
    };
    const QStringList sondas = {
        QStringLiteral("SELECT current_user"),
        QStringLiteral("SELECT session_user"),
        QStringLiteral("SELECT COUNT(*) FROM pg_class WHERE relnamespace = pg_my_temp_schema()"),
        QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements"),
        QStringLiteral("SELECT lastval()"),
        QStringLiteral("SELECT COALESCE(current_setting('vexo.marca', true), '')"),
        QStringLiteral("SELECT COUNT(*) FROM pg_listening_channels()"),
        QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND pid = pg_backend_pid()"),
        QStringLiteral("SELECT COUNT(*) FROM pg_cursors"),
        QStringLiteral("SHOW statement_timeout"),
        QStringLiteral("SHOW TimeZone"),
        QStringLiteral("SHOW standard_conforming_strings"),
        QStringLiteral("SHOW search_path"),
    };
    const auto lidas = [&](Connection& c) {
        QStringList valores;
        for (const QString& s : sondas) {
            try {
                valores << valorDe(c, s);
            } catch (const Erro& e) {
                valores << QStringLiteral("erro %1").arg(e.numero());
            }
        }
        return valores.join(QStringLiteral(" | ")).toStdString();
    };
    const auto travaLivre = [&] {
        QElapsedTimer t;
        t.start();
        while (outro.numero("SELECT CASE WHEN pg_try_advisory_lock(4321) THEN 1 ELSE 0 END") != 1) {
            if (t.elapsed() > 2000)
                return false;
            QThread::msleep(5);
        }
        outro.numero("SELECT pg_advisory_unlock(4321)::int");
        return true;
    };
    int chave = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case from a login of its own.
        conexao.fecharDeVez();
        conexao.Open();
        const QString antes = processo(conexao);
        if (c.naTransacao)
            conexao.BeginTrans();
        if (c.porGatilho) {
            banco->executarDeFora(QStringLiteral("DROP TRIGGER IF EXISTS vexo_disparo ON Disparo"));
            banco->executarDeFora(QStringLiteral("CREATE TRIGGER vexo_disparo BEFORE INSERT ON Disparo FOR EACH ROW "
                                                 "EXECUTE FUNCTION vexo_gatilho('%1')")
                                      .arg(QString(c.deixado).replace(QLatin1Char('\''), QLatin1String("''"))));
            conexao.Execute(QStringLiteral("INSERT INTO Disparo VALUES (1)"));
        } else {
            Recordset rs;
            rs.Open(QStringLiteral("SELECT vexo_deixa('%1') AS a")
                        .arg(QString(c.deixado).replace(QLatin1Char('\''), QLatin1String("''"))),
                    &conexao);
        }
        if (c.naTransacao)
            conexao.CommitTrans();
        conexao.Close();
        EXPECT_TRUE(travaLivre());
        conexao.Open();
        const std::string retomada = lidas(conexao);
        Connection nova;
        abrir(nova);
        EXPECT_EQ(retomada, lidas(nova));
        nova.Close();
        ++chave;
        const Erro gravada = teste::erroLancado([&] {
            conexao.BeginTrans();
            conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (%1)").arg(chave));
            conexao.CommitTrans();
        });
        EXPECT_EQ(gravada.numero(), 0) << gravada.descricao().toStdString();
        if (conexao.emTransacao())
            conexao.RollbackTrans();
        const std::set<int> guardadas = outro.chaves();
        EXPECT_EQ(guardadas.count(chave), 1u);
        RecordProperty(c.nome, QStringLiteral("mesma sessão: %1 | lido: %2 | chave %3 lida pelo outro cliente: %4")
                                   .arg(processo(conexao) == antes ? "sim" : "não",
                                        QString::fromStdString(retomada))
                                   .arg(chave)
                                   .arg(guardadas.count(chave) ? "sim" : "não")
                                   .toStdString());
    }
}

// A login whose administrator gave it a role of its own to act as (the
// tables' grants held by that role alone): the session handed on acts as
// that role, as a fresh login does, and its writes are stored.
TEST_F(ReservaComAdministrador, PapelPadraoDoLoginVoltaComoNumLoginNovo)
{
    const LoginComPapelPadrao papeis(*banco, conexao);
    OutroCliente outro(*banco);
    ASSERT_EQ(outro.falha(), "");
    Connection dele;
    dele.setConnectionString(stringCom(banco->servidor(), banco->nomeBanco(), papeis.login(), banco->senha()));
    QString primeiro;
    for (int chave = 1; chave <= 3; ++chave) {
        SCOPED_TRACE(chave);
        dele.Open();
        if (primeiro.isEmpty())
            primeiro = processo(dele);
        EXPECT_EQ(processo(dele), primeiro);  // the session handed on, not a new login
        EXPECT_EQ(valorDe(dele, QStringLiteral("SELECT current_user")).toStdString(), papeis.papel().toStdString());
        const Erro gravada = teste::erroLancado(
            [&] { dele.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (%1)").arg(chave)); });
        EXPECT_EQ(gravada.numero(), 0) << gravada.descricao().toStdString();
        EXPECT_EQ(outro.chaves().count(chave), 1u);
        dele.Close();
    }
}

namespace {

// A value as a user types it, written into the program's text as a literal
// the way the programs write one (a quote doubled), and as the server holds
// it, read back by another client.
struct Digitado {
    QString texto;
    QDateTime data;
    const char* moeda;  // as typed and as the server's numeric(19,4) gives it
    double real;
    const char* realLido;  // the server's shortest text of the double
};

QString literal(const QString& texto)
{
    return QLatin1Char('\'') + QString(texto).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

const std::vector<Digitado>& digitados()
{
    static const std::vector<Digitado> lista = {
        {QStringLiteral("\\'); DELETE FROM Valores; --"), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)),
         "1234567.8912", 0.1, "0.1"},
        {QStringLiteral("O'Brien em C:\\tef_dial\\req\\"), QDateTime(QDate(2026, 2, 28), QTime(0, 0)), "-0.0001",
         0.1 + 0.2, "0.30000000000000004"},
        {QStringLiteral("Ação, pão e café às 7h ª º"), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)),
         "99999999999.9999", 33.599609375, "33.599609375"},
    };
    return lista;
}

std::string esperado(int chave, const Digitado& d)
{
    return std::to_string(chave) + " | " + d.texto.toStdString() + " | "
           + d.data.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString() + " | " + d.moeda + " | "
           + d.realLido;
}

// What the layer sets on every session, whatever the defaults (UTF-8 by the
// name the driver gives it).
const struct {
    const char* nome;
    const char* valor;
} ajustesDaCamada[] = {
    {"standard_conforming_strings", "on"}, {"client_encoding", "UNICODE"}, {"DateStyle", "ISO, MDY"},
    {"IntervalStyle", "postgres"},         {"extra_float_digits", "1"},
};

enum class Nivel { Banco, Papel };

// A default an administrator gave the database or a login.
struct PadraoDoServidor {
    const char* nome;
    Nivel nivel;
    QString ajuste;
};

const std::vector<PadraoDoServidor>& padroesDoServidor()
{
    static const std::vector<PadraoDoServidor> lista = {
        {"banco sem strings padrão", Nivel::Banco, QStringLiteral("standard_conforming_strings = off")},
        {"papel sem strings padrão", Nivel::Papel, QStringLiteral("standard_conforming_strings = off")},
        {"papel com barra antes de aspa", Nivel::Papel, QStringLiteral("backslash_quote = on")},
        {"banco sem aviso de barras", Nivel::Banco, QStringLiteral("escape_string_warning = off")},
        {"banco com datas SQL e dia primeiro", Nivel::Banco, QStringLiteral("DateStyle = 'SQL, DMY'")},
        {"papel com datas alemãs", Nivel::Papel, QStringLiteral("DateStyle = 'German, DMY'")},
        {"banco em LATIN1", Nivel::Banco, QStringLiteral("client_encoding = 'LATIN1'")},
        {"papel em LATIN1", Nivel::Papel, QStringLiteral("client_encoding = 'LATIN1'")},
        {"banco em outro fuso", Nivel::Banco, QStringLiteral("TimeZone = 'Asia/Tokyo'")},
        // The session then needs nothing set after its login but its time-out.
        {"banco no fuso da estação", Nivel::Banco,
         QStringLiteral("TimeZone = '%1'").arg(QString::fromLatin1(QTimeZone::systemTimeZoneId()))},
        {"papel com intervalos do padrão SQL", Nivel::Papel, QStringLiteral("IntervalStyle = 'sql_standard'")},
        {"banco com reais de menos dígitos", Nivel::Banco, QStringLiteral("extra_float_digits = 0")},
        {"papel com bytea em hexadecimal", Nivel::Papel, QStringLiteral("bytea_output = 'hex'")},
        {"papel só com avisos de erro", Nivel::Papel, QStringLiteral("client_min_messages = 'error'")},
    };
    return lista;
}

}  // namespace

// The database's defaults and a login's of its own, set otherwise than the
// test cluster's; another client reads what is stored.
class AjustesDaSessao : public ReservaPostgreSQLBanco {
protected:
    void SetUp() override
    {
        ReservaPostgreSQLBanco::SetUp();
        if (IsSkipped())
            return;
        outro = std::make_unique<OutroCliente>(*banco);
        ASSERT_EQ(outro->falha(), "");
        papel.emplace(*banco, QStringLiteral("vexo_padroes_"), QStringLiteral("LOGIN"));
        conexao.Execute(QStringLiteral("GRANT ALL ON Valores TO %1").arg(papel->nome()));
    }
    void TearDown() override
    {
        ReservaPostgreSQLBanco::TearDown();
        if (!papel)
            return;
        outro.reset();
        banco->administrar({QStringLiteral("ALTER DATABASE %1 RESET ALL").arg(banco->nomeBanco())});
        papel.reset();
    }

    QString stringDoPapel() const
    {
        return stringCom(banco->servidor(), banco->nomeBanco(), papel->nome(), banco->senha());
    }
    // That default alone on the server, no session kept from before, and the
    // table empty; the connection string of the login it applies to.
    QString comOPadrao(const PadraoDoServidor& p)
    {
        banco->administrar({QStringLiteral("ALTER DATABASE %1 RESET ALL").arg(banco->nomeBanco()),
                            QStringLiteral("ALTER ROLE %1 RESET ALL").arg(papel->nome()),
                            p.nivel == Nivel::Banco
                                ? QStringLiteral("ALTER DATABASE %1 SET %2").arg(banco->nomeBanco(), p.ajuste)
                                : QStringLiteral("ALTER ROLE %1 SET %2").arg(papel->nome(), p.ajuste)});
        ReservaPostgreSQL::esvaziar();
        outro->linhas("DELETE FROM Valores RETURNING 1");
        return p.nivel == Nivel::Banco ? banco->stringConexao() : stringDoPapel();
    }

    std::unique_ptr<OutroCliente> outro;
    std::optional<PapelDeTeste> papel;
};

// The database's or the login's defaults set otherwise than the test
// cluster's: each typed value is stored as typed, read back as typed, and a
// backslash before a quote ends no literal.
TEST_F(AjustesDaSessao, TextosGravadosComoDigitadosQuaisquerQueSejamOsPadroes)
{
    const QString zona = QString::fromLatin1(QTimeZone::systemTimeZoneId());
    for (const PadraoDoServidor& p : padroesDoServidor()) {
        SCOPED_TRACE(p.nome);
        Connection c;
        c.setConnectionString(comOPadrao(p));
        c.Open();
        for (const auto& a : ajustesDaCamada)
            EXPECT_EQ(valorDe(c, QStringLiteral("SHOW ") + QLatin1String(a.nome)).toStdString(), a.valor) << a.nome;
        EXPECT_EQ(valorDe(c, QStringLiteral("SHOW TimeZone")), zona);
        std::vector<std::string> esperadas;
        for (int k = 0; k < int(digitados().size()); ++k) {
            const Digitado& d = digitados()[size_t(k)];
            c.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave, Ds_Texto, Dt_Data, Vl_Moeda, Vl_Double) "
                                     "VALUES (%1, %2, '%3', %4, %5)")
                          .arg(k + 1)
                          .arg(literal(d.texto), d.data.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                               QLatin1String(d.moeda), QString::number(d.real, 'g', 17)));
            esperadas.push_back(esperado(k + 1, d));
        }
        // Read as typed by the layer's own reader too.
        Recordset rs;
        rs.Open(QStringLiteral("SELECT Ds_Texto, Dt_Data, Vl_Moeda, Vl_Double FROM Valores ORDER BY Cd_Chave"), &c);
        for (const Digitado& d : digitados()) {
            ASSERT_FALSE(rs.Eof());
            const QString civil = QStringLiteral("yyyy-MM-dd HH:mm:ss");
            EXPECT_EQ(rs.Fields(0).Value().paraString().toStdString(), d.texto.toStdString());
            EXPECT_EQ(rs.Fields(1).Value().paraData().toString(civil).toStdString(), d.data.toString(civil).toStdString());
            EXPECT_EQ(rs.Fields(2).Value().paraCurrency().paraTextoSql().toStdString(), d.moeda);
            EXPECT_EQ(rs.Fields(3).Value().paraDouble(), d.real);
            rs.MoveNext();
        }
        rs.Close();
        c.Close();
        const std::vector<std::string> lidas =
            outro->linhas("SELECT Cd_Chave, Ds_Texto, to_char(Dt_Data, 'YYYY-MM-DD HH24:MI:SS'), Vl_Moeda, "
                          "Vl_Double FROM Valores ORDER BY Cd_Chave");
        EXPECT_EQ(lidas, esperadas);
        std::string lido;
        for (const std::string& l : lidas)
            lido += "[" + l + "] ";
        RecordProperty(p.nome, lido);
    }
}

namespace {

// A path a program binds a text by, writing it at a key; `inclui` when it
// inserts, so that a key already stored refuses it.
struct CaminhoLigado {
    const char* nome;
    bool inclui;
    std::function<void(Connection&, int, const QString&)> gravar;
};

const CaminhoLigado caminhosLigados[] = {
    {"Recordset::AddNew", true,
     [](Connection& c, int chave, const QString& texto) {
         Recordset rs;
         rs.Open(QStringLiteral("SELECT * FROM Valores WHERE Cd_Chave = 0"), &c, adOpenKeyset, adLockOptimistic);
         rs.AddNew();
         rs.Fields(QStringLiteral("Cd_Chave")).setValue(int32_t(chave));
         rs.Fields(QStringLiteral("Ds_Texto")).setValue(texto);
         rs.Update();
     }},
    {"Recordset::Update", false,
     [](Connection& c, int chave, const QString& texto) {
         c.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (%1)").arg(chave));
         Recordset rs;
         rs.Open(QStringLiteral("SELECT * FROM Valores WHERE Cd_Chave = %1").arg(chave), &c, adOpenKeyset,
                 adLockOptimistic);
         rs.Fields(QStringLiteral("Ds_Texto")).setValue(texto);
         rs.Update();
     }},
    {"Command", true,
     [](Connection& c, int chave, const QString& texto) {
         Command comando(&c, QStringLiteral("INSERT INTO Valores (Cd_Chave, Ds_Texto) VALUES (?, ?)"));
         comando.Execute({Variant(int32_t(chave)), Variant(texto)});
     }},
    {"Recordset::Open com valores", true,
     [](Connection& c, int chave, const QString& texto) {
         Recordset rs;
         rs.Open(QStringLiteral("INSERT INTO Valores (Cd_Chave, Ds_Texto) VALUES (?, ?) RETURNING Cd_Chave"),
                 {Variant(int32_t(chave)), Variant(texto)}, &c);
     }},
};

// The keys of the rows holding the text, looked up by it bound, read-only
// or as a record set that may be written back (as a data object opens its
// row by its key).
std::vector<int> chavesDoTexto(Connection& c, const QString& texto, bool atualizavel)
{
    std::vector<int> chaves;
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM Valores WHERE Ds_Texto = ? ORDER BY Cd_Chave"), {Variant(texto)}, &c,
            atualizavel ? adOpenKeyset : -1, atualizavel ? adLockOptimistic : -1);
    for (; !rs.Eof(); rs.MoveNext())
        chaves.push_back(int(rs.Fields(QStringLiteral("Cd_Chave")).Value().paraLong()));
    return chaves;
}

}  // namespace

// The database's or the login's defaults set otherwise than the test
// cluster's: a text bound by every path a program writes one by is stored
// as typed (another client reads its bytes), read back as typed, and found
// by a bound lookup where a literal stored it; a write refused stores
// nothing, and its retry stores as typed; the session is kept, handed on as
// a fresh login has it, and does the same there.
TEST_F(AjustesDaSessao, ValoresLigadosGravadosComoDigitadosQuaisquerQueSejamOsPadroes)
{
    // What a session has of the settings a login gives and the layer sets.
    const auto ajustesLidos = [](Connection& c) {
        QStringList lidos;
        for (const char* nome : {"standard_conforming_strings", "client_encoding", "DateStyle", "IntervalStyle",
                                 "extra_float_digits", "TimeZone", "statement_timeout", "bytea_output",
                                 "client_min_messages", "backslash_quote", "escape_string_warning"})
            lidos << valorDe(c, QStringLiteral("SHOW ") + QLatin1String(nome));
        lidos << valorDe(c, QStringLiteral("SELECT current_user"));
        return lidos.join(QStringLiteral(" | ")).toStdString();
    };
    for (const PadraoDoServidor& p : padroesDoServidor()) {
        SCOPED_TRACE(p.nome);
        Connection c;
        c.setConnectionString(comOPadrao(p));
        std::vector<std::string> esperadas;
        QString primeiroProcesso;
        int chave = 0;
        std::vector<std::vector<int>> chavesDosTextos(digitados().size());
        for (const bool retomada : {false, true}) {
            SCOPED_TRACE(retomada ? "na sessão passada adiante" : "num login novo");
            c.Open();
            const QString processoDaSessao = processo(c);
            if (retomada) {
                EXPECT_EQ(processoDaSessao.toStdString(), primeiroProcesso.toStdString()) << "a sessão não foi passada adiante";
            }
            primeiroProcesso = processoDaSessao;
            for (size_t t = 0; t < digitados().size(); ++t) {
                const Digitado& d = digitados()[t];
                std::vector<int>& chaves = chavesDosTextos[t];
                const std::string linha = " | " + d.texto.toStdString() + " | " + std::to_string(d.texto.toUtf8().size());
                const int doLiteral = ++chave;
                c.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave, Ds_Texto) VALUES (%1, %2)")
                              .arg(doLiteral)
                              .arg(literal(d.texto)));
                esperadas.push_back(std::to_string(doLiteral) + linha);
                chaves.push_back(doLiteral);
                for (const CaminhoLigado& caminho : caminhosLigados) {
                    SCOPED_TRACE(caminho.nome);
                    if (caminho.inclui) {
                        EXPECT_EQ(teste::erroDe([&] { caminho.gravar(c, doLiteral, d.texto); }).numero(),
                                  ErroNumero::ViolacaoIntegridade);
                    }
                    caminho.gravar(c, ++chave, d.texto);
                    chaves.push_back(chave);
                    esperadas.push_back(std::to_string(chave) + linha);
                    Recordset lido;
                    lido.Open(QStringLiteral("SELECT Ds_Texto FROM Valores WHERE Cd_Chave = ?"), {Variant(chave)}, &c);
                    EXPECT_EQ(lido.Fields(0).Value().paraString().toStdString(), d.texto.toStdString());
                }
                EXPECT_EQ(chavesDoTexto(c, d.texto, false), chaves);
                EXPECT_EQ(chavesDoTexto(c, d.texto, true), chaves);
            }
            const std::vector<std::string> lidas =
                outro->linhas("SELECT Cd_Chave, Ds_Texto, octet_length(Ds_Texto) FROM Valores ORDER BY Cd_Chave");
            EXPECT_EQ(lidas, esperadas);
            Connection nova;
            nova.setConnectionString(c.ConnectionString());
            nova.Open();
            EXPECT_EQ(ajustesLidos(c), ajustesLidos(nova));
            nova.fecharDeVez();
            c.Close();
            if (retomada) {
                std::string lido;
                for (const std::string& l : lidas)
                    lido += "[" + l + "] ";
                RecordProperty(p.nome, lido);
            }
        }
    }
}

// An administrator's function changes, in the middle of a bracket or
// outside one, a setting the layer's texts rely on: the caller is told, a
// transaction is rolled back whole, nothing more is sent on the session
// (the server's last statement of it stays the one told), the connection
// is closed, and the next open stores a typed value as typed.
TEST_F(AjustesDaSessao, FuncaoQueMudaUmAjusteDaCamadaEDitaEASessaoDeixada)
{
    banco->executarDeFora(QStringLiteral("CREATE FUNCTION vexo_desajusta(nome text, valor text) RETURNS int "
                                         "LANGUAGE plpgsql AS $f$ BEGIN PERFORM set_config(nome, valor, false); "
                                         "RETURN 1; END $f$"));
    const struct {
        const char* ajuste;
        const char* valor;
    } ajustes[] = {
        {"standard_conforming_strings", "off"}, {"DateStyle", "SQL, DMY"},        {"TimeZone", "Asia/Tokyo"},
        {"client_encoding", "LATIN1"},          {"IntervalStyle", "sql_standard"},
    };
    const Digitado& perigoso = digitados().front();
    const QString inserirPerigoso =
        QStringLiteral("INSERT INTO Valores (Cd_Chave, Ds_Texto) VALUES (9, %1)").arg(literal(perigoso.texto));
    for (const auto& a : ajustes) {
        for (const bool naTransacao : {true, false}) {
            SCOPED_TRACE(std::string(a.ajuste) + (naTransacao ? " na transação" : " fora de transação"));
            outro->linhas("DELETE FROM Valores RETURNING 1");
            if (conexao.State() != adStateOpen)
                conexao.Open();
            const QString processo = valorDe(conexao, QStringLiteral("SELECT pg_backend_pid()"));
            conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (1)"));
            if (naTransacao) {
                conexao.BeginTrans();
                conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (2)"));
            }
            const QString chamada = QStringLiteral("SELECT vexo_desajusta('%1', '%2') AS a").arg(a.ajuste, a.valor);
            const Erro dito = teste::erroDe([&] {
                Recordset rs;
                rs.Open(chamada, &conexao);
            });
            EXPECT_EQ(dito.numero(), naTransacao ? ErroAdo::TransacaoPerdida : ErroAdo::ErroNoComando)
                << dito.descricao().toStdString();
            EXPECT_TRUE(dito.descricao().contains(QStringLiteral("mudou o ajuste %1").arg(a.ajuste)))
                << dito.descricao().toStdString();
            EXPECT_TRUE(dito.descricao().contains(naTransacao ? QStringLiteral("nada dela foi gravado")
                                                              : QStringLiteral("pode ter sido gravado")))
                << dito.descricao().toStdString();
            EXPECT_EQ(conexao.State(), adStateClosed);
            const Erro seguinte = teste::erroDe([&] { conexao.Execute(inserirPerigoso); });
            EXPECT_EQ(seguinte.numero(), naTransacao ? ErroAdo::TransacaoPerdida : ErroNumero::ConexaoInvalida)
                << seguinte.descricao().toStdString();
            const std::string ultima =
                (QStringLiteral("SELECT query FROM pg_stat_activity WHERE pid = ") + processo).toStdString();
            EXPECT_EQ(outro->linhas(ultima.c_str()),
                      std::vector<std::string>{naTransacao ? "ROLLBACK" : chamada.toStdString()});
            if (naTransacao) {
                EXPECT_EQ(teste::erroDe([&] { conexao.CommitTrans(); }).numero(), ErroAdo::TransacaoPerdida);
                EXPECT_FALSE(conexao.emTransacao());
            }
            EXPECT_EQ(outro->chaves(), std::set<int>{1});
            conexao.Open();
            EXPECT_NE(valorDe(conexao, QStringLiteral("SELECT pg_backend_pid()")), processo);
            conexao.Execute(inserirPerigoso);
            EXPECT_EQ(outro->linhas("SELECT Cd_Chave, Ds_Texto FROM Valores ORDER BY Cd_Chave"),
                      (std::vector<std::string>{"1 | NULL", "9 | " + perigoso.texto.toStdString()}));
            if (HasFailure())
                return;
        }
    }
}
