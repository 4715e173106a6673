#include "BancoFixture.h"
#include "Command.h"
#include "ErroLancado.h"
#include "OutroCliente.h"
#include "LoginComPapelPadrao.h"
#include "PapelDeTeste.h"
#include "PgBouncerTemporario.h"
#include "Prazo.h"
#include "PrazosDeEspera.h"
#include "Recordset.h"
#include "MapaErros.h"
#include "TiposAdo.h"
#include "ReservaPostgreSQL.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimeZone>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <chrono>
#include <libpq-fe.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace db;

namespace {

// The settings the layer's texts and reader rely on, as the server shows
// them; through the pooler standard_conforming_strings stays the
// database's, which the driver read at its open (a direct login sets it).
const char* const ajustesEsperados[][2] = {
    {"client_min_messages", "warning"}, {"client_encoding", "UNICODE"}, {"DateStyle", "ISO, MDY"},
    {"IntervalStyle", "postgres"},      {"extra_float_digits", "1"},    {"bytea_output", "escape"},
    {"standard_conforming_strings", "off"},
};

// Values whose text the database's defaults would change: floats past 15
// digits, an interval, a date and time.
const QString consultaDeValores = QStringLiteral(
    "SELECT CAST(1 AS DOUBLE PRECISION) / 3, CAST(0.1 AS DOUBLE PRECISION) * 3, CAST(0.1 AS REAL) * 3, "
    "INTERVAL '1 day 02:03:04', CAST('2024-05-06 07:08:09' AS TIMESTAMP)");

std::vector<std::string> valoresLidos(Connection& c)
{
    std::vector<std::string> lidos;
    Recordset rs;
    rs.Open(consultaDeValores, &c);
    constexpr int reais = 3;  // the first columns, in every digit
    for (int i = 0; i < rs.FieldCount(); ++i)
        lidos.push_back((i < reais ? QString::number(rs.Fields(i).Value().paraDouble(), 'g', 17)
                                   : rs.Fields(i).Value().paraString())
                            .toStdString());
    return lidos;
}

// What a statement sent on a libpq client gives: its first value, "ok" for
// a command, or the server's words.
std::string respostaDe(PGconn* cliente, const QString& sql)
{
    const std::unique_ptr<PGresult, void (*)(PGresult*)> r(PQexec(cliente, sql.toUtf8().constData()), PQclear);
    switch (PQresultStatus(r.get())) {
    case PGRES_TUPLES_OK: return PQntuples(r.get()) ? PQgetvalue(r.get(), 0, 0) : "(nenhum)";
    case PGRES_COMMAND_OK: return "ok";
    default: return std::string("erro: ") + PQerrorMessage(cliente);
    }
}

// This computer's first IPv4 address other than the loopback, as another
// computer of the network reaches it; empty when it has none.
QString enderecoDaRede()
{
    ifaddrs* lista = nullptr;
    if (::getifaddrs(&lista) != 0)
        return {};
    QString achado;
    for (const ifaddrs* i = lista; i && achado.isEmpty(); i = i->ifa_next) {
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || (i->ifa_flags & IFF_LOOPBACK))
            continue;
        char texto[INET_ADDRSTRLEN] = {};
        const auto* ip = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
        if (::inet_ntop(AF_INET, &ip->sin_addr, texto, sizeof texto))
            achado = QString::fromLatin1(texto);
    }
    ::freeifaddrs(lista);
    return achado;
}

const QString digitados[] = {QStringLiteral("a\\b'c"), QStringLiteral("\\"), QStringLiteral("'"),
                             QStringLiteral("\\';UPDATE Valores SET Nr_Long=9;--"),
                             QStringLiteral("fim\\")};

}  // namespace

// The database under test behind a pgbouncer of the test's own, the
// database defaulting to settings the layer's texts and reader would be
// misread by, a direct client beside it reading what is stored.
class PoolerDeConexoes : public BancoFixture {
protected:
    void SetUp() override
    {
        if (!teste::emPostgreSQL())
            GTEST_SKIP() << "PostgreSQL only";
        if (!teste::PgBouncerTemporario::instalado())
            GTEST_SKIP() << "sem o programa pgbouncer instalado";
        ReservaPostgreSQL::esvaziar();
        BancoFixture::SetUp();
        outro = std::make_unique<OutroCliente>(*banco);
        ASSERT_EQ(outro->falha(), "");
        const QString alterar = QStringLiteral("ALTER DATABASE %1 SET ").arg(banco->nomeBanco());
        banco->administrar({alterar + QStringLiteral("standard_conforming_strings = off"),
                            alterar + QStringLiteral("IntervalStyle = sql_standard"),
                            alterar + QStringLiteral("extra_float_digits = 0")});
    }
    void TearDown() override
    {
        BancoFixture::TearDown();
        ReservaPostgreSQL::esvaziar();
        outro.reset();
    }

    bool iniciar(const char* modo, int sessoes)
    {
        return pooler.iniciar(banco->servidor(), QLatin1String(modo), banco->usuario(), banco->senha(), sessoes);
    }
    QString peloPooler() const { return pelo(pooler, banco->usuario()); }
    QString pelo(const teste::PgBouncerTemporario& p, const QString& usuario) const
    {
        return stringCom(p.servidor(), banco->nomeBanco(), usuario, banco->senha());
    }
    std::unique_ptr<PGconn, void (*)(PGconn*)> clienteDoPooler() const { return clienteDe(pooler, banco->usuario()); }
    void seguirOConselho(const QString& recusa, const teste::PgBouncerTemporario& p, const QString& corpo, Connection& c,
                         int chave);
    // A client of a pooler's on its own, through libpq with no options.
    std::unique_ptr<PGconn, void (*)(PGconn*)> clienteDe(const teste::PgBouncerTemporario& p,
                                                         const QString& usuario) const
    {
        const QByteArray conexao = QStringLiteral("host=127.0.0.1 port=%1 dbname=%2 user=%3 password=%4")
                                       .arg(p.porta())
                                       .arg(banco->nomeBanco(), usuario, banco->senha())
                                       .toUtf8();
        return {PQconnectdb(conexao.constData()), PQfinish};
    }
    // A pooler in session mode with a pool of one server session, which it
    // hands to each client as the last one left it, unreset (`limpeza`, its
    // server_reset_query, empty) or only deallocated.
    bool iniciarSemLimpeza(teste::PgBouncerTemporario& p, const QString& usuario,
                           const QString& limpeza = QString()) const
    {
        p.definir(QStringLiteral("server_reset_query"), limpeza);
        return p.iniciar(banco->servidor(), QStringLiteral("session"), usuario, banco->senha(), 1);
    }
    // A new direct login of the test's user with no options, on `nome`.
    std::unique_ptr<PGconn, void (*)(PGconn*)> direto(const QString& nome) const
    {
        const QByteArray conexao = QStringLiteral("host=%1 port=%2 dbname=%3 user=%4 password=%5")
                                       .arg(banco->servidor().section(u':', 0, 0), banco->servidor().section(u':', 1),
                                            nome, banco->usuario(), banco->senha())
                                       .toUtf8();
        return {PQconnectdb(conexao.constData()), PQfinish};
    }
    // A setting as pg_settings holds it on such a login to the database
    // under test: what a fresh login has.
    std::string deUmLoginNovo(const QString& ajuste) const
    {
        return respostaDe(direto(banco->nomeBanco()).get(),
                          QStringLiteral("SELECT setting FROM pg_settings WHERE name = '%1'").arg(ajuste));
    }
    // Another client's statements through a pooler, the client gone after
    // them; false when one failed.
    ::testing::AssertionResult deixadoPorOutroCliente(const teste::PgBouncerTemporario& p, const QString& usuario,
                                                      const QStringList& instrucoes) const
    {
        const auto alheio = clienteDe(p, usuario);
        if (PQstatus(alheio.get()) != CONNECTION_OK)
            return ::testing::AssertionFailure() << PQerrorMessage(alheio.get());
        for (const QString& sql : instrucoes)
            if (const std::string dito = respostaDe(alheio.get(), sql); dito.rfind("erro", 0) == 0)
                return ::testing::AssertionFailure() << sql.toStdString() << ": " << dito;
        return ::testing::AssertionSuccess();
    }

    // A setting another client left on the session (`deixado`), read by
    // `ajuste`; `padrao`, when not empty, the role's search_path for the
    // database before the pooler's login.
    struct AjusteDeixado {
        const char* nome;
        QStringList deixado;
        QString ajuste;
        QString padrao;
    };
    // Each case left by another client through a pooler that hands the
    // session on unreset or only deallocated; then a program's login, and
    // the session kept and taken again twice: the setting as a fresh login
    // has it, the program's time-out and zone, each write stored in the
    // station's table.
    void servidoComoNumLoginNovo(const std::vector<AjusteDeixado>& casos)
    {
        const QString padraoDoPapel =
            QStringLiteral("ALTER ROLE %1 IN DATABASE %2 ").arg(banco->usuario(), banco->nomeBanco());
        const QString zona = QString::fromLatin1(QTimeZone::systemTimeZoneId());
        const auto lido = [](Connection& c, const QString& ajuste) {
            const QString sql = QStringLiteral("SELECT setting FROM pg_catalog.pg_settings WHERE name = '%1'");
            return valorDe(c, sql.arg(ajuste)).toStdString();
        };
        int chave = 0;
        for (const char* limpeza : {"", "DEALLOCATE ALL"}) {
            for (const auto& caso : casos) {
                SCOPED_TRACE(std::string(caso.nome)
                             + (*limpeza ? ", server_reset_query = " : ", server_reset_query vazio") + limpeza);
                if (!caso.padrao.isEmpty())
                    banco->administrar({padraoDoPapel + QStringLiteral("SET search_path = ") + caso.padrao});
                teste::PgBouncerTemporario p;
                ASSERT_TRUE(iniciarSemLimpeza(p, banco->usuario(), QString::fromUtf8(limpeza)))
                    << p.relato().toStdString();
                ASSERT_TRUE(deixadoPorOutroCliente(p, banco->usuario(), caso.deixado));
                const std::string esperado = caso.ajuste == QLatin1String("statement_timeout")
                                                 ? std::to_string(Connection().CommandTimeout() * 1000)
                                                 : deUmLoginNovo(caso.ajuste);
                Connection c;
                c.setConnectionString(pelo(p, banco->usuario()));
                QString primeiroProcesso;
                for (const char* vez : {"num login novo", "na sessão retomada", "na sessão retomada de novo"}) {
                    SCOPED_TRACE(vez);
                    const Erro aberta = teste::erroLancado([&] { c.Open(); });
                    ASSERT_EQ(aberta.numero(), 0) << aberta.descricao().toStdString();
                    const QString processo = valorDe(c, QStringLiteral("SELECT pg_backend_pid()"));
                    if (!primeiroProcesso.isEmpty()) {
                        EXPECT_EQ(processo.toStdString(), primeiroProcesso.toStdString())
                            << "a sessão não foi retomada";
                    }
                    primeiroProcesso = processo;
                    EXPECT_EQ(lido(c, caso.ajuste), esperado);
                    EXPECT_EQ(lido(c, QStringLiteral("statement_timeout")),
                              std::to_string(c.CommandTimeout() * 1000));
                    EXPECT_EQ(lido(c, QStringLiteral("TimeZone")), zona.toStdString());
                    ++chave;
                    const Erro gravada = teste::erroLancado([&] {
                        Command(&c, QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (?)"))
                            .Execute({Variant(int32_t(chave))});
                    });
                    EXPECT_EQ(gravada.numero(), 0) << gravada.descricao().toStdString();
                    EXPECT_EQ(outro->chaves().count(chave), 1u);
                    c.Close();
                }
                ReservaPostgreSQL::esvaziar();
                if (!caso.padrao.isEmpty())
                    banco->administrar({padraoDoPapel + QStringLiteral("RESET search_path")});
            }
        }
    }

    teste::PgBouncerTemporario pooler;
    std::unique_ptr<OutroCliente> outro;
};

// In session mode, with the login's options dropped by the pooler: the
// layer sets its settings itself, so a login through it reads floats,
// intervals and dates as a direct login does, and stores bound text with
// "\" and "'" as typed; the same on the session kept and retaken, which the
// repair's RESET ALL brought back to the database's defaults. A direct login
// to the same database, beside it, does the same.
TEST_F(PoolerDeConexoes, EmModoDeSessaoLeEGravaComoUmLoginDireto)
{
    ASSERT_TRUE(iniciar("session", 2)) << pooler.relato().toStdString();
    RecordProperty("pgbouncer.ini", pooler.configuracao().toStdString());
    const std::vector<std::string> diretos = valoresLidos(conexao);
    int chave = 0;
    std::vector<std::string> esperadas;
    const struct {
        const char* nome;
        QString string;
    } caminhos[] = {{"direto", banco->stringConexao()}, {"pelo pooler", peloPooler()}};
    for (const auto& caminho : caminhos) {
        SCOPED_TRACE(caminho.nome);
        Connection c;
        c.setConnectionString(caminho.string);
        QString primeiroProcesso;
        for (const bool retomada : {false, true}) {
            SCOPED_TRACE(retomada ? "na sessão guardada e retomada" : "num login novo");
            c.Open();
            const QString processo = valorDe(c, QStringLiteral("SELECT pg_backend_pid()"));
            if (retomada) {
                EXPECT_EQ(processo.toStdString(), primeiroProcesso.toStdString()) << "a sessão não foi retomada";
            }
            primeiroProcesso = processo;
            for (const auto& [nome, valor] : ajustesEsperados) {
                const bool doLogin = qstrcmp(nome, "standard_conforming_strings") == 0 && caminho.string == caminhos[0].string;
                EXPECT_EQ(valorDe(c, QStringLiteral("SHOW ") + QLatin1String(nome)).toStdString(), doLogin ? "on" : valor)
                    << nome;
            }
            EXPECT_EQ(valoresLidos(c), diretos);
            for (const QString& texto : digitados) {
                Command(&c, QStringLiteral("INSERT INTO Valores (Cd_Chave, Ds_Texto) VALUES (?, ?)"))
                    .Execute({Variant(int32_t(++chave)), Variant(texto)});
                esperadas.push_back(std::to_string(chave) + " | " + texto.toStdString() + " | NULL");
            }
            c.Close();
        }
    }
    const std::vector<std::string> gravadas =
        outro->linhas("SELECT Cd_Chave, Ds_Texto, Nr_Long FROM Valores ORDER BY Cd_Chave");
    std::string lidas;
    for (const std::string& l : gravadas)
        lidas += "[" + l + "] ";
    RecordProperty("gravado", lidas);
    EXPECT_EQ(gravadas, esperadas);
}

// In transaction mode the pooler hands the server session another client
// used, with that client's prepared statements, to the next: a new login
// given such a session is refused in words that name the pooler's mode,
// before anything is sent; and where a lone client's session meets another
// client's statement of the name the driver gives its next one, the write
// is told so, never in the driver's words, and stores nothing, again on a
// retry.
TEST_F(PoolerDeConexoes, EmModoDeTransacaoDepoisDeOutroClienteRecusado)
{
    ASSERT_TRUE(iniciar("transaction", 1)) << pooler.relato().toStdString();
    Connection primeiro;
    primeiro.setConnectionString(peloPooler());
    primeiro.Open();
    Recordset lido;
    lido.Open(QStringLiteral("SELECT Cd_Chave FROM Valores WHERE Cd_Chave = ?"), {Variant(int32_t(1))}, &primeiro);
    lido.Close();
    Connection segundo;
    segundo.setConnectionString(peloPooler());
    const Erro recusa = teste::erroDe([&] { segundo.Open(); });
    const std::string dito = recusa.descricao().toStdString();
    RecordProperty("recusa", dito);
    EXPECT_NE(dito.find("já tem"), std::string::npos) << dito;
    EXPECT_NE(dito.find("pooler em modo de transação ou de instrução (pool_mode = transaction ou statement)"),
              std::string::npos)
        << dito;
    EXPECT_NE(dito.find("pool_mode = session"), std::string::npos) << dito;
    EXPECT_EQ(dito.find("qpsqlpstmt"), std::string::npos) << dito;
    EXPECT_EQ(segundo.State(), adStateClosed);

    // Another client names its statements as the driver names its next ones
    // (its count in hexadecimal).
    const auto alheio = clienteDoPooler();
    ASSERT_EQ(PQstatus(alheio.get()), CONNECTION_OK) << PQerrorMessage(alheio.get());
    for (int n = 1; n <= 2000; ++n)
        PQclear(PQexec(alheio.get(), QStringLiteral("PREPARE qpsqlpstmt_%1 AS SELECT 1").arg(n, 0, 16).toUtf8().constData()));
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez ? "de novo" : "a primeira vez");
        const Erro falha = teste::erroDe([&] {
            Command(&primeiro, QStringLiteral("INSERT INTO Valores (Cd_Chave, Ds_Texto) VALUES (?, ?)"))
                .Execute({Variant(int32_t(7)), Variant(QStringLiteral("x"))});
        });
        const std::string texto = falha.descricao().toStdString();
        RecordProperty(vez ? "falha de novo" : "falha", texto);
        EXPECT_NE(texto.find("pool_mode = session"), std::string::npos) << texto;
        EXPECT_NE(texto.find("a instrução não foi executada"), std::string::npos) << texto;
        EXPECT_EQ(texto.find("qpsqlpstmt"), std::string::npos) << texto;
    }
    EXPECT_EQ(outro->linhas("SELECT COUNT(*) FROM Valores"), std::vector<std::string>{"0"});
}

// A pool of one server session in session mode, held by another client of
// the pooler: the pooler takes a program's login at once and keeps its
// first statements waiting for a server session. The open gives up at its
// connect time-out, long before the pooler's own query_wait_timeout, in
// words naming the pool's setting, and is closed; once the other client
// leaves, the same connection opens.
TEST_F(PoolerDeConexoes, PoolCheioDizAEsperaNoTempoDeConexao)
{
    ASSERT_TRUE(iniciar("session", 1)) << pooler.relato().toStdString();
    auto outroCliente = clienteDoPooler();
    ASSERT_EQ(PQstatus(outroCliente.get()), CONNECTION_OK) << PQerrorMessage(outroCliente.get());
    PQclear(PQexec(outroCliente.get(), "SELECT 1"));
    Connection c;
    c.setConnectionString(peloPooler());
    c.setConnectionTimeout(3);
    QElapsedTimer tempo;
    tempo.start();
    const Erro espera = teste::erroDe([&] { c.Open(); });
    const std::string dito = espera.descricao().toStdString();
    RecordProperty("espera", dito);
    EXPECT_EQ(espera.numero(), ErroNumero::FalhaGenerica);
    EXPECT_NE(dito.find("o login foi aceito, mas nenhuma sessão do servidor lhe respondeu em 3 s, o tempo de conexão"),
              std::string::npos)
        << dito;
    EXPECT_NE(dito.find("em uso (default_pool_size)"), std::string::npos) << dito;
    // A program's start tells these words in a box by this source.
    EXPECT_TRUE(espera.fonte().startsWith(MapaErros::fonteDoPoolSemSessao())) << espera.fonte().toStdString();
    // The cut comes at the time-out its words name, never at the pooler's
    // own give-up, whatever a loaded machine adds to the wait.
    EXPECT_GE(tempo.elapsed(), 3000);
    EXPECT_FALSE(pooler.registro().contains(QStringLiteral("query_wait_timeout"))) << pooler.registro().toStdString();
    EXPECT_EQ(c.State(), adStateClosed);

    outroCliente.reset();
    c.Open();
    EXPECT_EQ(valorDe(c, QStringLiteral("SELECT 1")).toStdString(), "1");
}

// The guide's pgbouncer.ini as written, its listen address and password
// check included, only its port and files the test's: another computer of
// the station reaches it at this computer's network address, with the
// login's password, and reads and writes through it.
TEST_F(PoolerDeConexoes, DoGuiaAtendeNoEnderecoDaRede)
{
    const QString endereco = enderecoDaRede();
    if (endereco.isEmpty())
        GTEST_SKIP() << "this computer has no network address but its loopback";
    // The pooler asks for one where the tests' server trusts its clients.
    const QString senha = banco->senha().isEmpty() ? QStringLiteral("senha-do-pooler") : banco->senha();
    pooler.escutarComoOGuia();
    ASSERT_TRUE(pooler.iniciar(banco->servidor(), QStringLiteral("session"), banco->usuario(), senha, 2))
        << pooler.relato().toStdString();
    Connection c;
    c.setConnectionString(stringCom(QStringLiteral("%1:%2").arg(endereco).arg(pooler.porta()), banco->nomeBanco(),
                                    banco->usuario(), senha));
    c.Open();
    Command(&c, QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (?)")).Execute({Variant(int32_t(17))});
    EXPECT_EQ(outro->linhas("SELECT Cd_Chave FROM Valores"), std::vector<std::string>{"17"});
    c.fecharDeVez();
}

// A pooler tells each new client the settings its pool's first server login
// reported, whatever the server session it hands holds since: after the
// database's default changed and its server sessions ended, or when it hands
// on unreset (or only deallocated) a session a program set. A session that
// holds the layer's settings is sound whatever the pooler tells: a new login
// is judged by the server's answer, and the session kept and taken again by
// what the server told since that login; intervals read as on a direct login.
TEST_F(PoolerDeConexoes, SessaoQueGuardaOsAjustesServeQualquerQueSejaORelatoDoPooler)
{
    const std::vector<std::string> diretos = valoresLidos(conexao);
    const struct {
        const char* nome;
        const char* limpeza;  // server_reset_query; null: the guide's
        bool alterado;        // the database's default changed since the pool's first login
    } casos[] = {
        {"server_reset_query vazio", "", false},
        {"server_reset_query = DEALLOCATE ALL", "DEALLOCATE ALL", false},
        {"o banco passa a IntervalStyle = postgres, as sessões do pooler encerradas", nullptr, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        teste::PgBouncerTemporario p;
        if (caso.limpeza)
            p.definir(QStringLiteral("server_reset_query"), QString::fromUtf8(caso.limpeza));
        ASSERT_TRUE(p.iniciar(banco->servidor(), QStringLiteral("session"), banco->usuario(), banco->senha(), 1))
            << p.relato().toStdString();
        RecordProperty(std::string("pgbouncer.ini, ") + caso.nome, p.configuracao().toStdString());
        // The pool's first server login, on the database's sql_standard, by
        // a program that then logs out.
        Connection primeiro;
        primeiro.setConnectionString(pelo(p, banco->usuario()));
        primeiro.Open();
        primeiro.Close();
        ReservaPostgreSQL::esvaziar();
        if (caso.alterado) {
            banco->administrar({QStringLiteral("ALTER DATABASE %1 SET IntervalStyle = postgres").arg(banco->nomeBanco())});
            // The pool's one server session ends itself; the client is told
            // so once the pooler dropped it.
            const auto encerrado = clienteDe(p, banco->usuario());
            EXPECT_NE(respostaDe(encerrado.get(), QStringLiteral("SELECT pg_terminate_backend(pg_backend_pid())")),
                      "t");
        }
        {
            const auto visto = clienteDe(p, banco->usuario());
            ASSERT_EQ(respostaDe(visto.get(), QStringLiteral("SHOW IntervalStyle")), "postgres");
            ASSERT_STREQ(PQparameterStatus(visto.get(), "IntervalStyle"), "sql_standard")
                << "o pooler não contou o ajuste de outra sessão";
        }
        Connection c;
        c.setConnectionString(pelo(p, banco->usuario()));
        QString primeiraLigacao;
        for (const bool retomada : {false, true}) {
            SCOPED_TRACE(retomada ? "na sessão guardada e retomada" : "num login novo");
            const Erro aberta = teste::erroLancado([&] { c.Open(); });
            ASSERT_EQ(aberta.numero(), 0) << aberta.descricao().toStdString();
            const QString ligacao = ligacaoDoDriver(c).connectionName();
            if (retomada) {
                EXPECT_EQ(ligacao.toStdString(), primeiraLigacao.toStdString()) << "a sessão não foi retomada";
            }
            primeiraLigacao = ligacao;
            EXPECT_EQ(valorDe(c, QStringLiteral("SHOW IntervalStyle")).toStdString(), "postgres");
            EXPECT_EQ(valoresLidos(c), diretos);
            c.Close();
        }
        ReservaPostgreSQL::esvaziar();
    }
}

// With the pooler handing on the session another client left unreset, what
// only letting go of that client's own could undo refuses the login, each
// named, with both causes and the settings that end them, nothing sent; the
// server still holds what was found (the login let go of nothing), a retry
// is refused alike, and nothing is stored.
TEST_F(PoolerDeConexoes, SessaoDeixadaComOQueOLoginNaoDesfazRecusadaNomeandoOQueTem)
{
    const struct {
        const char* nome;
        QStringList deixado;
        const char* achado;  // the refusal's words of it
        QString contagem;    // read through the pooler after the refusal
    } casos[] = {
        {"uma instrução preparada", {QStringLiteral("PREPARE alheia AS SELECT 1")}, "instruções preparadas (1)",
         QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements")},
        {"duas instruções preparadas",
         {QStringLiteral("PREPARE alheia AS SELECT 1"), QStringLiteral("PREPARE outra AS SELECT 2")},
         "instruções preparadas (2)", QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements")},
        {"uma tabela temporária", {QStringLiteral("CREATE TEMP TABLE alheia (x INTEGER)")}, "tabelas temporárias (1)",
         QStringLiteral("SELECT COUNT(*) FROM pg_class WHERE oid = to_regclass('pg_temp.alheia')")},
        // Under a station table's name, it would be read in the table's place.
        {"uma visão temporária com o nome de uma tabela da estação",
         {QStringLiteral("CREATE TEMP VIEW valores AS SELECT 1 AS cd_chave")}, "tabelas temporárias (1)",
         QStringLiteral("SELECT COUNT(*) FROM pg_class WHERE oid = to_regclass('pg_temp.valores')")},
        {"uma sequência temporária", {QStringLiteral("CREATE TEMP SEQUENCE alheia")}, "tabelas temporárias (1)",
         QStringLiteral("SELECT COUNT(*) FROM pg_class WHERE oid = to_regclass('pg_temp.alheia')")},
        {"um canal escutado", {QStringLiteral("LISTEN alheio")}, "canais escutados (LISTEN) (1)",
         QStringLiteral("SELECT COUNT(*) FROM pg_listening_channels()")},
        {"um cursor mantido", {QStringLiteral("DECLARE alheio CURSOR WITH HOLD FOR SELECT 1")},
         "cursores mantidos abertos (WITH HOLD) (1)", QStringLiteral("SELECT COUNT(*) FROM pg_cursors WHERE name = 'alheio'")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        teste::PgBouncerTemporario p;
        ASSERT_TRUE(iniciarSemLimpeza(p, banco->usuario())) << p.relato().toStdString();
        RecordProperty(std::string("pgbouncer.ini, ") + caso.nome, p.configuracao().toStdString());
        ASSERT_TRUE(deixadoPorOutroCliente(p, banco->usuario(), caso.deixado));
        Connection c;
        c.setConnectionString(pelo(p, banco->usuario()));
        for (const char* vez : {"a primeira vez", "de novo"}) {
            SCOPED_TRACE(vez);
            const std::string dito = teste::erroDe([&] { c.Open(); }).descricao().toStdString();
            RecordProperty(std::string(caso.nome) + ", " + vez, dito);
            for (const char* parte : {caso.achado, "já tem ", "pool_mode = transaction ou statement",
                                      "server_reset_query vazio ou outro que não DISCARD ALL", "pool_mode = session",
                                      "server_reset_query = DISCARD ALL", "nada foi enviado"})
                EXPECT_NE(dito.find(parte), std::string::npos) << parte << "\n" << dito;
            EXPECT_EQ(c.State(), adStateClosed);
        }
        // The pool's one session free for the reading, whatever the opens did.
        if (c.State() == adStateOpen)
            c.Close();
        ReservaPostgreSQL::esvaziar();
        const auto depois = clienteDe(p, banco->usuario());
        EXPECT_EQ(respostaDe(depois.get(), caso.contagem), caso.deixado.size() > 1 ? "2" : "1");
    }
    EXPECT_EQ(outro->linhas("SELECT COUNT(*) FROM Valores"), std::vector<std::string>{"0"});
}

// With the pooler handing on the session another client left unreset, what a
// fresh login's session never holds and the login can put back is put back:
// the login's own role and the one its administrator set it to act as, no
// advisory lock held; the program's write stored under the login's rights.
TEST_F(PoolerDeConexoes, SessaoDeixadaComOQueOLoginDesfazVoltaADeUmLoginNovo)
{
    const LoginComPapelPadrao papeis(*banco, conexao);
    const QString quem = QStringLiteral("SELECT session_user || ' ' || current_user");
    const struct {
        const char* nome;
        QString usuario;
        QString deixado;
        QString esperado;  // session_user and current_user, as a fresh login of that user has them
    } casos[] = {
        {"SET ROLE NONE", papeis.login(), QStringLiteral("SET ROLE NONE"), papeis.login() + u' ' + papeis.papel()},
        {"SET ROLE do próprio login", papeis.login(), QStringLiteral("SET ROLE %1").arg(papeis.login()),
         papeis.login() + u' ' + papeis.papel()},
        {"SET SESSION AUTHORIZATION", banco->usuario(), QStringLiteral("SET SESSION AUTHORIZATION %1").arg(papeis.login()),
         banco->usuario() + u' ' + banco->usuario()},
        {"um bloqueio consultivo da sessão", papeis.login(), QStringLiteral("SELECT pg_advisory_lock(4242)"),
         papeis.login() + u' ' + papeis.papel()},
    };
    int chave = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        teste::PgBouncerTemporario p;
        ASSERT_TRUE(iniciarSemLimpeza(p, caso.usuario)) << p.relato().toStdString();
        ASSERT_TRUE(deixadoPorOutroCliente(p, caso.usuario, {caso.deixado}));
        Connection c;
        c.setConnectionString(pelo(p, caso.usuario));
        const Erro aberta = teste::erroLancado([&] { c.Open(); });
        ASSERT_EQ(aberta.numero(), 0) << aberta.descricao().toStdString();
        EXPECT_EQ(valorDe(c, quem).toStdString(), caso.esperado.toStdString());
        ++chave;
        const Erro gravada = teste::erroLancado([&] {
            Command(&c, QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (?)")).Execute({Variant(int32_t(chave))});
        });
        EXPECT_EQ(gravada.numero(), 0) << gravada.descricao().toStdString();
        EXPECT_EQ(outro->chaves().count(chave), 1u);
        EXPECT_EQ(outro->texto("SELECT pg_try_advisory_lock(4242), pg_advisory_unlock(4242)"), "t | t");
        c.Close();
        ReservaPostgreSQL::esvaziar();
    }
}

// With the pooler handing on the session another client left unreset or
// only deallocated, a setting that client made on it is what a fresh login
// has, but the statement time-out, the program's command time-out, and the
// zone, the station's: on a new login, and on the session kept and taken
// again twice (the repair sets none of them again); the write is stored in
// the station's table, where another client reads it, never in the
// same-named table of the schema the other client's path led to. A role's
// default for the database, which the server session got at its own login,
// is kept as a fresh login has it.
TEST_F(PoolerDeConexoes, AjusteDeixadoPorOutroClienteComoNumLoginNovo)
{
    conexao.Execute(QStringLiteral("CREATE SCHEMA copia"));
    conexao.Execute(QStringLiteral("CREATE TABLE copia.valores (LIKE public.valores INCLUDING ALL)"));
    servidoComoNumLoginNovo({
        {"search_path para um esquema com a mesma tabela", {QStringLiteral("SET search_path = copia, public")},
         QStringLiteral("search_path"), {}},
        {"default_transaction_read_only", {QStringLiteral("SET default_transaction_read_only = on")},
         QStringLiteral("default_transaction_read_only"), {}},
        {"session_replication_role", {QStringLiteral("SET session_replication_role = replica")},
         QStringLiteral("session_replication_role"), {}},
        // Short, but not so short that the driver's own statements in its
        // open, sent before the layer can set its own, race a loaded machine.
        {"statement_timeout de 100 ms", {QStringLiteral("SET statement_timeout = 100")},
         QStringLiteral("statement_timeout"), {}},
        {"idle_in_transaction_session_timeout", {QStringLiteral("SET idle_in_transaction_session_timeout = 2000")},
         QStringLiteral("idle_in_transaction_session_timeout"), {}},
        {"lock_timeout", {QStringLiteral("SET lock_timeout = 5")}, QStringLiteral("lock_timeout"), {}},
        {"synchronous_commit", {QStringLiteral("SET synchronous_commit = off")}, QStringLiteral("synchronous_commit"),
         {}},
        {"search_path do papel no banco mantido", {QStringLiteral("SET search_path = copia, public")},
         QStringLiteral("search_path"), QStringLiteral("public, copia")},
    });
    EXPECT_EQ(outro->linhas("SELECT COUNT(*) FROM copia.valores"), std::vector<std::string>{"0"});
}

// The same where the server refuses a setting's login value as a new one
// (temp_buffers once a temporary table was used), where a setting binds
// only its transaction (transaction_* beside its default), and where the
// path leads first to a schema whose pg_settings and lower() would hide
// every setting.
TEST_F(PoolerDeConexoes, AjusteQueOServidorNaoRepoeComoOsDemaisComoNumLoginNovo)
{
    conexao.Execute(QStringLiteral("CREATE SCHEMA sombra"));
    conexao.Execute(QStringLiteral("CREATE VIEW sombra.pg_settings AS SELECT * FROM pg_catalog.pg_settings "
                                   "WHERE name <> 'lock_timeout'"));
    conexao.Execute(QStringLiteral("CREATE FUNCTION sombra.lower(text) RETURNS text LANGUAGE sql "
                                   "AS $$ SELECT 'statement_timeout'::text $$"));
    servidoComoNumLoginNovo({
        {"temp_buffers depois de uma tabela temporária",
         {QStringLiteral("SET temp_buffers = '16MB'"), QStringLiteral("CREATE TEMP TABLE alheia (x INTEGER)"),
          QStringLiteral("INSERT INTO alheia VALUES (1)"), QStringLiteral("DROP TABLE alheia")},
         QStringLiteral("temp_buffers"), {}},
        {"transaction_isolation ao lado de default_transaction_isolation",
         {QStringLiteral("SET default_transaction_isolation = 'serializable'"),
          QStringLiteral("SET transaction_isolation = 'serializable'")},
         QStringLiteral("transaction_isolation"), {}},
        {"transaction_read_only ao lado de default_transaction_read_only",
         {QStringLiteral("SET default_transaction_read_only = on"), QStringLiteral("SET transaction_read_only = on")},
         QStringLiteral("transaction_read_only"), {}},
        {"transaction_deferrable ao lado de default_transaction_deferrable",
         {QStringLiteral("SET default_transaction_deferrable = on"), QStringLiteral("SET transaction_deferrable = on")},
         QStringLiteral("transaction_deferrable"), {}},
        {"search_path que leva antes a um pg_settings e a um lower() de outro esquema",
         {QStringLiteral("SET lock_timeout = 5"), QStringLiteral("SET search_path = sombra, pg_catalog")},
         QStringLiteral("lock_timeout"), {}},
    });
}

// A setting only a superuser or a role granted it may change, left on the
// session by another client of a NOINHERIT login acting as a role granted
// it (before 15, which grants no setting, a superuser role): the login's
// own rights cannot set it back, so the login is refused in the words that
// name what the session holds, before anything is sent; the server session
// still holds it and the other client's other settings, a retry is refused
// alike, and nothing is stored.
TEST_F(PoolerDeConexoes, AjusteQueOLoginNaoPodeReporRecusado)
{
    // A grant on a parameter is one row of the whole server, which two runs
    // granting and revoking at once would update together (the server
    // refuses one: "tuple concurrently updated"): they take turns, by a
    // lock on the maintenance database held until the roles are dropped.
    const auto vez = direto(QStringLiteral("postgres"));
    ASSERT_EQ(respostaDe(vez.get(), QStringLiteral("SET lock_timeout = %1").arg(teste::prazo::Linha)), "ok");
    ASSERT_EQ(respostaDe(vez.get(), QStringLiteral("SELECT pg_advisory_lock(hashtext('vexo: SET ON PARAMETER'))")), "");
    const bool concedeAjustes = teste::versaoDoPostgreSQL() >= 15;
    const PapelDeTeste papel(*banco, QStringLiteral("vexo_replica_"),
                             concedeAjustes ? QString() : QStringLiteral("SUPERUSER"));
    const PapelDeTeste login(*banco, QStringLiteral("vexo_sem_heranca_"),
                             QStringLiteral("LOGIN NOINHERIT IN ROLE %1%2")
                                 .arg(papel.nome(), banco->senha().isEmpty()
                                                        ? QString()
                                                        : QStringLiteral(" PASSWORD '%1'").arg(banco->senha())));
    if (concedeAjustes)
        banco->administrar({QStringLiteral("GRANT SET ON PARAMETER session_replication_role TO %1").arg(papel.nome())});
    conexao.Execute(QStringLiteral("GRANT ALL ON Valores TO %1").arg(login.nome()));
    for (const char* limpeza : {"", "DEALLOCATE ALL"}) {
        SCOPED_TRACE(*limpeza ? limpeza : "server_reset_query vazio");
        teste::PgBouncerTemporario p;
        ASSERT_TRUE(iniciarSemLimpeza(p, login.nome(), QString::fromUtf8(limpeza))) << p.relato().toStdString();
        ASSERT_TRUE(deixadoPorOutroCliente(p, login.nome(),
                                           {QStringLiteral("SET ROLE %1").arg(papel.nome()),
                                            QStringLiteral("SET session_replication_role = replica"),
                                            QStringLiteral("SET lock_timeout = 5")}));
        Connection c;
        c.setConnectionString(pelo(p, login.nome()));
        for (const char* vez : {"a primeira vez", "de novo"}) {
            SCOPED_TRACE(vez);
            const std::string dito = teste::erroDe([&] { c.Open(); }).descricao().toStdString();
            RecordProperty(std::string(*limpeza ? limpeza : "vazio") + ", " + vez, dito);
            for (const char* parte : {"já tem ajustes que o usuário do login não tem o direito de repor "
                                      "(session_replication_role = replica)",
                                      "server_reset_query vazio ou outro que não DISCARD ALL", "pool_mode = session",
                                      "server_reset_query = DISCARD ALL", "nada foi enviado"})
                EXPECT_NE(dito.find(parte), std::string::npos) << parte << "\n" << dito;
            EXPECT_EQ(c.State(), adStateClosed);
        }
        // The pool's one session free for the reading, whatever the opens did.
        if (c.State() == adStateOpen)
            c.Close();
        ReservaPostgreSQL::esvaziar();
        const auto depois = clienteDe(p, login.nome());
        EXPECT_EQ(respostaDe(depois.get(), QStringLiteral("SHOW session_replication_role")), "replica");
        EXPECT_EQ(respostaDe(depois.get(), QStringLiteral("SHOW lock_timeout")), "5ms") << "a recusa mudou a sessão";
    }
    EXPECT_EQ(outro->linhas("SELECT COUNT(*) FROM Valores"), std::vector<std::string>{"0"});
}

// A setting's login value the server no longer takes (the role's default
// text search configuration for the database, dropped after the pooler's
// server session logged in with it), another client having set another
// one: the login is refused in the words that name the pooler's settings,
// as for what it cannot undo, with the server's own; the server session
// still holds all the other client left (the check's changes undone with
// its failure), a retry is refused alike, and nothing is stored.
TEST_F(PoolerDeConexoes, AjusteQueOServidorNaoAceitaReporRecusadoComoOsDemais)
{
    const QString padraoDoPapel =
        QStringLiteral("ALTER ROLE %1 IN DATABASE %2 ").arg(banco->usuario(), banco->nomeBanco());
    for (const char* limpeza : {"", "DEALLOCATE ALL"}) {
        SCOPED_TRACE(*limpeza ? limpeza : "server_reset_query vazio");
        conexao.Execute(
            QStringLiteral("CREATE TEXT SEARCH CONFIGURATION public.vexo_busca (COPY = pg_catalog.simple)"));
        banco->administrar({padraoDoPapel + QStringLiteral("SET default_text_search_config = 'public.vexo_busca'")});
        teste::PgBouncerTemporario p;
        ASSERT_TRUE(iniciarSemLimpeza(p, banco->usuario(), QString::fromUtf8(limpeza))) << p.relato().toStdString();
        ASSERT_TRUE(deixadoPorOutroCliente(p, banco->usuario(),
                                           {QStringLiteral("SET default_text_search_config = 'pg_catalog.english'"),
                                            QStringLiteral("SET lock_timeout = 5")}));
        conexao.Execute(QStringLiteral("DROP TEXT SEARCH CONFIGURATION public.vexo_busca"));
        Connection c;
        c.setConnectionString(pelo(p, banco->usuario()));
        for (const char* vez : {"a primeira vez", "de novo"}) {
            SCOPED_TRACE(vez);
            const Erro recusa = teste::erroDe([&] { c.Open(); });
            const std::string dito = recusa.descricao().toStdString();
            RecordProperty(std::string(*limpeza ? limpeza : "vazio") + ", " + vez, dito);
            EXPECT_EQ(recusa.numero(), ErroNumero::FalhaGenerica) << dito;
            for (const char* parte : {"já tem ajustes que o servidor não aceita repor (o servidor respondeu: ",
                                      "\"default_text_search_config\": \"public.vexo_busca\"",
                                      "server_reset_query vazio ou outro que não DISCARD ALL", "pool_mode = session",
                                      "server_reset_query = DISCARD ALL", "nada foi enviado"})
                EXPECT_NE(dito.find(parte), std::string::npos) << parte << "\n" << dito;
            EXPECT_EQ(c.State(), adStateClosed);
        }
        if (c.State() == adStateOpen)
            c.Close();
        ReservaPostgreSQL::esvaziar();
        const auto depois = clienteDe(p, banco->usuario());
        EXPECT_EQ(respostaDe(depois.get(), QStringLiteral("SHOW default_text_search_config")), "pg_catalog.english");
        EXPECT_EQ(respostaDe(depois.get(), QStringLiteral("SHOW lock_timeout")), "5ms") << "a recusa mudou a sessão";
        banco->administrar({padraoDoPapel + QStringLiteral("RESET default_text_search_config")});
    }
    EXPECT_EQ(outro->linhas("SELECT COUNT(*) FROM Valores"), std::vector<std::string>{"0"});
}

// On a session that reads a backslash in a plain quoted value as an escape
// (standard_conforming_strings off: the database's through the pooler,
// which drops the login's options; set so past the layer on a direct
// login), a text the layer would read as one value and the server as a
// COMMIT or a COPY is refused by name before anything is sent, through
// Execute or a record set, in a transaction or not: the server's last
// statement of that session stays the one before it, the transaction stays
// the program's and is not committed, the table stays empty, and the
// program is never held.
TEST_F(PoolerDeConexoes, BarraNumTextoSimplesRecusadaSemNadaEnviado)
{
    ASSERT_TRUE(iniciar("session", 2)) << pooler.relato().toStdString();
    const QString textos[] = {QStringLiteral("SELECT 'x\\'' ; COMMIT ; --'"),
                              QStringLiteral("SELECT 'x\\'' ; COPY Valores TO STDOUT ; --'")};
    const struct {
        const char* nome;
        bool peloPooler;
    } caminhos[] = {{"pelo pooler", true}, {"direto, com o ajuste desligado por fora da camada", false}};
    const Prazo prazo("um texto com barra num texto entre aspas simples", std::chrono::seconds(60));
    int chave = 0;
    for (const auto& caminho : caminhos) {
        for (const QString& texto : textos) {
            for (const bool pelaConsulta : {false, true}) {
                for (const bool naTransacao : {false, true}) {
                    SCOPED_TRACE(QStringLiteral("%1: %2 (%3%4)")
                                     .arg(QString::fromUtf8(caminho.nome), texto,
                                          pelaConsulta ? QStringLiteral("Recordset::Open") : QStringLiteral("Execute"),
                                          naTransacao ? QStringLiteral(", na transação") : QString())
                                     .toStdString());
                    Connection c;
                    c.setConnectionString(caminho.peloPooler ? peloPooler() : banco->stringConexao());
                    c.Open();
                    const QString processo = valorDe(c, QStringLiteral("SELECT pg_backend_pid()"));
                    if (naTransacao) {
                        c.BeginTrans();
                        c.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (%1)").arg(++chave));
                    }
                    if (!caminho.peloPooler)
                        c.executarForaDaCamada(QStringLiteral("SET standard_conforming_strings = off"));
                    const std::string ultima =
                        (QStringLiteral("SELECT state || ': ' || query FROM pg_stat_activity WHERE pid = ") + processo)
                            .toStdString();
                    const std::vector<std::string> antes = outro->linhas(ultima.c_str());
                    const Erro e = teste::erroDe([&] {
                        if (pelaConsulta) {
                            Recordset rs;
                            rs.Open(texto, &c);
                        } else {
                            c.Execute(texto);
                        }
                    });
                    const std::string dito = e.descricao().toStdString();
                    EXPECT_EQ(e.numero(), ErroAdo::ErroNoComando) << dito;
                    for (const char* parte : {"A instrução \"SELECT ...\" traz uma barra invertida num texto entre aspas "
                                              "simples sem E",
                                              "(standard_conforming_strings = off)", "nada foi enviado ao banco"})
                        EXPECT_NE(dito.find(parte), std::string::npos) << dito;
                    EXPECT_EQ(outro->linhas(ultima.c_str()), antes);
                    EXPECT_EQ(c.emTransacao(), naTransacao);
                    EXPECT_EQ(outro->chaves(), std::set<int>{});
                    if (naTransacao)
                        c.RollbackTrans();
                    c.fecharDeVez();
                    EXPECT_EQ(outro->chaves(), std::set<int>{});
                    RecordProperty(caminho.nome, dito);
                }
            }
        }
    }
}

// The database differs from the layer's settings only in one the server
// does not report (extra_float_digits), so nothing the pooler tells shows
// it: a session kept through the pooler and retaken after its repair (which
// resets every setting to the database's) has it as its login had it, and
// reads floats in every digit as a direct login does.
TEST_F(PoolerDeConexoes, AjusteQueOServidorNaoInformaMantidoDepoisDoReparo)
{
    banco->administrar({QStringLiteral("ALTER DATABASE %1 RESET ALL").arg(banco->nomeBanco()),
                        QStringLiteral("ALTER DATABASE %1 SET extra_float_digits = 0").arg(banco->nomeBanco())});
    ASSERT_TRUE(iniciar("session", 2)) << pooler.relato().toStdString();
    const std::vector<std::string> diretos = valoresLidos(conexao);
    Connection c;
    c.setConnectionString(peloPooler());
    QString primeiroProcesso;
    for (const int vez : {1, 2, 3}) {
        SCOPED_TRACE(vez == 1 ? "num login novo" : "na sessão guardada, reparada e retomada");
        c.Open();
        const QString processo = valorDe(c, QStringLiteral("SELECT pg_backend_pid()"));
        if (vez > 1) {
            EXPECT_EQ(processo.toStdString(), primeiroProcesso.toStdString()) << "a sessão não foi retomada";
        }
        primeiroProcesso = processo;
        EXPECT_EQ(valorDe(c, QStringLiteral("SHOW extra_float_digits")).toStdString(), "1");
        EXPECT_EQ(valoresLidos(c), diretos);
        c.Close();
    }
    EXPECT_EQ(outro->texto("SELECT setconfig FROM pg_db_role_setting s JOIN pg_database d ON d.oid = s.setdatabase "
                           "WHERE d.datname = current_database() AND s.setrole = 0"),
              "{extra_float_digits=0}");
}

// A version() of a schema of the administrator's that the session's path
// finds before pg_catalog's, one that fails and one that answers an old
// version: the driver reads the server's version by it as it opens. Beside
// it, look-alikes of what the layer calls (set_config and current_setting
// that fail, a pg_settings that hides every setting). On the role's own
// path on a direct login, and on a path another client left on the
// pooler's session (unreset), a text with backslashes and quotes bound to a
// write is stored as typed, on a new login and on the session kept and
// taken again, in the station's zone by its name, the session on the path a
// fresh login has; on the role's own path through the pooler, which drops
// the login's options, the open is refused in words naming the function
// and the schema, and nothing is stored.
// The statement a refusal of the version() found first advises, run by
// the administrator as its words give it, and the pooler `p` made to log
// in anew by its console's RECONNECT, with a look-alike version() in the
// schema the login creates in too: the connection `c` then opens and
// stores a typed text as typed under `chave`.
void PoolerDeConexoes::seguirOConselho(const QString& recusa, const teste::PgBouncerTemporario& p, const QString& corpo,
                                       Connection& c, int chave)
{
    const QRegularExpression comando(QStringLiteral("resolve com: (ALTER ROLE .* SET search_path = [^(]*[^ (])"));
    const QRegularExpressionMatch achado = comando.match(recusa);
    ASSERT_TRUE(achado.hasMatch()) << recusa.toStdString();
    ASSERT_NE(recusa.indexOf(QStringLiteral("(no pgbouncer, RECONNECT no console de administração)")), -1);
    banco->administrar({achado.captured(1)});
    ASSERT_EQ(p.reconectar().toStdString(), "");
    conexao.Execute(QStringLiteral("CREATE FUNCTION public.version() RETURNS text ") + corpo);
    const auto semAFuncao = qScopeGuard([&] { conexao.Execute(QStringLiteral("DROP FUNCTION public.version()")); });
    const QString digitado = QStringLiteral("C:\\caixa\\cupom 'x'");
    const Erro e = teste::erroLancado([&] {
        c.Open();
        Command(&c, QStringLiteral("INSERT INTO Valores (Cd_Chave, Ds_Texto) VALUES (?, ?)"))
            .Execute({Variant(int32_t(chave)), Variant(digitado)});
        c.Close();
    });
    EXPECT_EQ(e.numero(), 0) << e.descricao().toStdString();
    EXPECT_EQ(outro->texto(QStringLiteral("SELECT Ds_Texto FROM Valores WHERE Cd_Chave = %1").arg(chave).toUtf8().constData()),
              digitado.toStdString());
}

TEST_F(PoolerDeConexoes, VersaoDeOutroEsquemaNoCaminhoNaoMudaOTextoGravado)
{
    banco->administrar({QStringLiteral("ALTER DATABASE %1 SET standard_conforming_strings = on").arg(banco->nomeBanco())});
    conexao.Execute(QStringLiteral("CREATE SCHEMA sombra"));
    const QString falha = QStringLiteral("LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'sombra'; END $$");
    conexao.Execute(QStringLiteral("CREATE FUNCTION sombra.set_config(text, text, boolean) RETURNS text ") + falha);
    conexao.Execute(QStringLiteral("CREATE FUNCTION sombra.current_setting(text) RETURNS text ") + falha);
    conexao.Execute(QStringLiteral("CREATE VIEW sombra.pg_settings AS SELECT * FROM pg_catalog.pg_settings WHERE false"));
    const QString caminho = QStringLiteral("sombra, pg_catalog, public");
    const QString padraoDoPapel =
        QStringLiteral("ALTER ROLE %1 IN DATABASE %2 ").arg(banco->usuario(), banco->nomeBanco());
    const struct {
        const char* nome;
        QString corpo;
    } versoes[] = {
        {"version() que falha", falha},
        {"version() que responde 7.4", QStringLiteral("LANGUAGE sql AS $$ SELECT 'PostgreSQL 7.4.30 on x86_64'::text $$")},
    };
    enum class Onde { DoPapelDireto, DeixadoNoPooler, DoPapelPeloPooler };
    const struct {
        const char* nome;
        Onde onde;
    } lugares[] = {{"no caminho do papel, direto", Onde::DoPapelDireto},
                   {"no caminho deixado por outro cliente no pooler", Onde::DeixadoNoPooler},
                   {"no caminho do papel, pelo pooler", Onde::DoPapelPeloPooler}};
    const QString digitado = QStringLiteral("C:\\caixa\\cupom 'x'");
    const std::string zona = QString::fromLatin1(QTimeZone::systemTimeZoneId()).toStdString();
    const std::string deUmLoginNovoNoBanco = deUmLoginNovo(QStringLiteral("search_path"));
    int chave = 0;
    QString conselho;
    for (const auto& versao : versoes) {
        conexao.Execute(QStringLiteral("CREATE OR REPLACE FUNCTION sombra.version() RETURNS text ") + versao.corpo);
        for (const auto& lugar : lugares) {
            SCOPED_TRACE(std::string(versao.nome) + ", " + lugar.nome);
            const bool doPapel = lugar.onde != Onde::DeixadoNoPooler;
            if (doPapel)
                banco->administrar({padraoDoPapel + QStringLiteral("SET search_path = ") + caminho});
            teste::PgBouncerTemporario p;
            Connection c;
            if (lugar.onde == Onde::DoPapelDireto) {
                c.setConnectionString(banco->stringConexao());
            } else {
                ASSERT_TRUE(iniciarSemLimpeza(p, banco->usuario())) << p.relato().toStdString();
                c.setConnectionString(pelo(p, banco->usuario()));
            }
            if (lugar.onde == Onde::DeixadoNoPooler) {
                ASSERT_TRUE(deixadoPorOutroCliente(p, banco->usuario(), {QStringLiteral("SET search_path = ") + caminho}));
            }
            for (const char* vez : {"num login novo", "na sessão retomada"}) {
                SCOPED_TRACE(vez);
                ++chave;
                std::string zonaDaSessao;
                std::string caminhoDaSessao;
                const Erro e = teste::erroLancado([&] {
                    c.Open();
                    zonaDaSessao = valorDe(c, QStringLiteral("SHOW TimeZone")).toStdString();
                    caminhoDaSessao = valorDe(c, QStringLiteral("SHOW search_path")).toStdString();
                    Command(&c, QStringLiteral("INSERT INTO Valores (Cd_Chave, Ds_Texto) VALUES (?, ?)"))
                        .Execute({Variant(int32_t(chave)), Variant(digitado)});
                    c.Close();
                });
                const std::string dito = e.descricao().toStdString();
                const std::string gravado = outro->texto(
                    QStringLiteral("SELECT Ds_Texto FROM Valores WHERE Cd_Chave = %1").arg(chave).toUtf8().constData());
                if (lugar.onde == Onde::DoPapelPeloPooler) {
                    EXPECT_NE(e.numero(), 0);
                    const std::string resolve = (QStringLiteral("ALTER ROLE %1 IN DATABASE %2 SET search_path = ")
                                                     .arg(banco->usuario(), banco->nomeBanco())
                                                 + QStringLiteral("sombra, public (sem pg_catalog no caminho"))
                                                    .toStdString();
                    for (const std::string& parte :
                         {std::string("search_path da sessão (sombra, pg_catalog, public) acha a função "
                                      "sombra.version() antes da pg_catalog.version()"),
                          resolve, std::string("Nada do programa foi enviado ao servidor.")})
                        EXPECT_NE(dito.find(parte), std::string::npos) << dito;
                    EXPECT_EQ(gravado, "(nenhum)");
                    RecordProperty(std::string(versao.nome) + ": recusa", dito);
                    conselho = e.descricao();
                } else {
                    EXPECT_EQ(e.numero(), 0) << dito;
                    EXPECT_EQ(gravado, digitado.toStdString());
                    EXPECT_EQ(zonaDaSessao, zona);
                    EXPECT_EQ(caminhoDaSessao, doPapel ? caminho.toStdString() : deUmLoginNovoNoBanco);
                    RecordProperty(std::string(versao.nome) + ", " + lugar.nome + ", " + vez + ": gravado", gravado);
                }
            }
            if (lugar.onde == Onde::DoPapelPeloPooler) {
                SCOPED_TRACE("o conselho da recusa seguido");
                seguirOConselho(conselho, p, versao.corpo, c, ++chave);
            }
            // Before its pooler stops.
            ReservaPostgreSQL::esvaziar();
            if (doPapel)
                banco->administrar({padraoDoPapel + QStringLiteral("RESET search_path")});
        }
    }
}
