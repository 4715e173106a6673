#include "BancoFixture.h"
#include "Command.h"
#include "ErroLancado.h"
#include "OutroCliente.h"
#include "PgBouncerTemporario.h"
#include "Prazo.h"
#include "Recordset.h"
#include "MapaErros.h"
#include "TiposAdo.h"
#include "ReservaPostgreSQL.h"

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
    QString peloPooler() const
    {
        return stringCom(pooler.servidor(), banco->nomeBanco(), banco->usuario(), banco->senha());
    }
    // A client of the pooler's on its own, through libpq with no options.
    std::unique_ptr<PGconn, void (*)(PGconn*)> clienteDoPooler() const
    {
        const QByteArray conexao = QStringLiteral("host=127.0.0.1 port=%1 dbname=%2 user=%3 password=%4")
                                       .arg(pooler.porta())
                                       .arg(banco->nomeBanco(), banco->usuario(), banco->senha())
                                       .toUtf8();
        return {PQconnectdb(conexao.constData()), PQfinish};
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
