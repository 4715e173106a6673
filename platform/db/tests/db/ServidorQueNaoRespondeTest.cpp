#include "BancoFixture.h"
#include "Command.h"
#include "ErroLancado.h"
#include "MapaErros.h"
#include "OutroCliente.h"
#include "Recordset.h"
#include "ReservaPostgreSQL.h"
#include "TiposAdo.h"

#include <QFile>
#include <QScopeGuard>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

using namespace db;
using namespace std::chrono_literals;
using Cronometro = std::chrono::steady_clock;

namespace {

constexpr int tempoDoComando = 2;
// Far longer than any wait the program should keep, whatever a loaded
// machine adds to it: a step that returns once the process resumes shows
// the program held by the server. The process resumes as soon as the step
// returned, so a test never waits this long.
constexpr auto tempoParado = 120s;

// Whether the process is stopped, by its state in /proc.
bool parado(const QString& processo)
{
    QFile estado(QStringLiteral("/proc/%1/stat").arg(processo));
    if (!estado.open(QIODevice::ReadOnly))
        return false;
    const QByteArray linha = estado.readAll();
    const qsizetype fim = linha.lastIndexOf(')');
    return fim > 0 && fim + 2 < linha.size() && (linha[fim + 2] == 'T' || linha[fim + 2] == 't');
}

// The connection's server process stopped as by `kill -STOP`, and resumed
// after `ate` or as soon as the step it holds has returned.
class ProcessoParado {
public:
    ProcessoParado(const QString& processo, std::chrono::milliseconds ate) : m_pid(processo.toInt())
    {
        m_parou = ::kill(m_pid, SIGSTOP) == 0;
        for (int i = 0; m_parou && !parado(processo) && i < 200; ++i)
            std::this_thread::sleep_for(5ms);
        m_retomar = std::thread([this, ate] {
            std::unique_lock trava(m_trava);
            m_fim.wait_for(trava, ate, [this] { return m_voltou; });
            ::kill(m_pid, SIGCONT);
        });
    }
    ~ProcessoParado()
    {
        voltou();
        m_retomar.join();
    }
    ProcessoParado(const ProcessoParado&) = delete;
    ProcessoParado& operator=(const ProcessoParado&) = delete;

    bool parou() const { return m_parou; }
    void voltou()
    {
        const std::lock_guard trava(m_trava);
        m_voltou = true;
        m_fim.notify_one();
    }

private:
    pid_t m_pid;
    bool m_parou = false;
    std::mutex m_trava;
    std::condition_variable m_fim;
    bool m_voltou = false;
    std::thread m_retomar;
};

// What a test does while the server process stands stopped: `antes`, then
// `passo`, the step whose wait it measures, then `depois`, before the process
// runs on.
struct NaParada {
    std::function<void()> antes = {};
    std::function<void()> passo = {};
    std::function<void()> depois = {};
};

void pularSemParada(const QString& processo)
{
    GTEST_SKIP() << "the test may not stop the server's process " << processo.toStdString();
}

struct Espera {
    Cronometro::duration duracao;
    // The process still stopped when the step returned: the step gave the
    // server up, never waited it out.
    bool servidorAindaParado;
};

// How long the step waited, the process stopped for `ate` at most; none,
// the test skipped, when the test may not stop it.
std::optional<Espera> esperaComOServidorParado(const QString& processo, std::chrono::milliseconds ate,
                                               const NaParada& passos)
{
    ProcessoParado parada(processo, ate);
    if (!parada.parou()) {
        pularSemParada(processo);
        return std::nullopt;
    }
    if (passos.antes)
        passos.antes();
    const auto inicio = Cronometro::now();
    passos.passo();
    const Espera espera{Cronometro::now() - inicio, parado(processo)};
    if (passos.depois)
        passos.depois();
    return espera;
}

enum class Passo { Ler, LerComValor, Escrever, Comentar, Iniciar, EscreverNaTransacao, Gravar };

struct Caso {
    const char* nome;
    Passo passo;
    // What the caller must be told.
    const char* dito;
    // The keys another client may read once the server ran on: any of them
    // is what the caller was told.
    std::vector<std::set<int>> guardadas;
};

}  // namespace

class ServidorQueNaoResponde : public BancoFixture {
protected:
    void SetUp() override
    {
        if (!teste::emPostgreSQL())
            GTEST_SKIP() << "an SQLite file has no server that could stop answering";
        BancoFixture::SetUp();
    }

    QString processo() { return valorDe(conexao, QStringLiteral("SELECT pg_backend_pid()")); }

    // What the step does, its statements before the stop run on the
    // answering server.
    void antes(Passo passo)
    {
        if (passo == Passo::EscreverNaTransacao || passo == Passo::Gravar) {
            conexao.BeginTrans();
            conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (3)"));
        }
    }

    void durante(Passo passo)
    {
        switch (passo) {
        case Passo::Ler: {
            Recordset rs;
            rs.Open(QStringLiteral("SELECT Cd_Chave FROM Valores"), &conexao);
            break;
        }
        case Passo::LerComValor: {
            // A statement prepared and kept on the session.
            Command c(&conexao, QStringLiteral("SELECT Cd_Chave FROM Valores WHERE Cd_Chave = ?"));
            c.adicionarParametro(adInteger, int32_t(1));
            c.Execute();
            break;
        }
        case Passo::Escrever:
        case Passo::EscreverNaTransacao:
            conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (4)"));
            break;
        // A write whose text holds the start of a transaction inside a
        // literal, as the server command's comment with the station's key.
        case Passo::Comentar:
            conexao.Execute(QStringLiteral("COMMENT ON TABLE Valores IS '-----BEGIN PUBLIC KEY-----\nMIIBIjAN\n"
                                           "-----END PUBLIC KEY-----'"));
            break;
        case Passo::Iniciar: conexao.BeginTrans(); break;
        case Passo::Gravar: conexao.CommitTrans(); break;
        }
    }

    // Waits until the server process ended: its transaction, if any, is
    // undone by then.
    static bool terminou(OutroCliente& outro, const QString& pid)
    {
        const QByteArray sql = QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1").arg(pid).toUtf8();
        for (int i = 0; i < 200; ++i) {
            if (outro.numero(sql.constData()) == 0)
                return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }
};

// A statement whose answer does not come within the command time-out and
// its margin is given up: the caller told, with a time-out's number, what
// may have been stored, the session discarded for a new login at the next
// open. Once the server runs on, what another client reads is what the
// caller was told.
TEST_F(ServidorQueNaoResponde, EsperaPeloServidorParadoTemOLimiteDoTempoDoComando)
{
    const Caso casos[] = {
        {"leitura", Passo::Ler, "não respondeu em 2 s", {{1}}},
        {"leitura com valor", Passo::LerComValor, "não respondeu em 2 s", {{1}}},
        {"escrita fora de transação", Passo::Escrever, "pode ter sido gravado ou não", {{1}, {1, 4}}},
        {"escrita com BEGIN num literal", Passo::Comentar, "pode ter sido gravado ou não", {{1}}},
        {"início da transação", Passo::Iniciar, "a transação não começou, e nada foi gravado", {{1}}},
        {"escrita na transação", Passo::EscreverNaTransacao, "foi perdida e nada dela foi gravado", {{1}}},
        {"gravação da transação", Passo::Gravar, "pode ter sido gravada ou não", {{1}, {1, 3}}},
    };
    OutroCliente outro(*banco);
    ASSERT_EQ(outro.falha(), "");
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        conexao.Execute(QStringLiteral("DELETE FROM Valores"));
        conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (1)"));
        conexao.setCommandTimeout(tempoDoComando);
        const QString pid = processo();
        antes(caso.passo);
        Erro e;
        const auto espera = esperaComOServidorParado(
            pid, tempoParado, {.passo = [&] { e = teste::erroLancado([&] { durante(caso.passo); }); }});
        if (!espera)
            return;
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(espera->duracao).count();
        std::printf("[ servidor parado ] %s: o programa esperou %lld ms\n", caso.nome, static_cast<long long>(ms));
        EXPECT_TRUE(espera->servidorAindaParado) << "the step waited until the server ran on";
        EXPECT_GE(espera->duracao, std::chrono::seconds(tempoDoComando));
        EXPECT_EQ(e.numero(), ErroNumero::FalhaGenerica) << e.descricao().toStdString();
        EXPECT_TRUE(e.descricao().contains(QString::fromUtf8(caso.dito))) << e.descricao().toStdString();
        // The session is given up: nothing more runs on it.
        if (conexao.emTransacao()) {
            EXPECT_EQ(teste::numeroDoErro([&] { conexao.Execute(QStringLiteral("SELECT 1")); }),
                      ErroAdo::TransacaoPerdida);
            conexao.RollbackTrans();
        }
        EXPECT_EQ(teste::numeroDoErro([&] { conexao.Execute(QStringLiteral("SELECT 1")); }),
                  ErroNumero::ConexaoInvalida);
        conexao.Close();
        ASSERT_TRUE(terminou(outro, pid));
        const std::set<int> lidas = outro.chaves();
        EXPECT_NE(std::find(caso.guardadas.begin(), caso.guardadas.end(), lidas), caso.guardadas.end())
            << "lidas: " << ::testing::PrintToString(lidas);
        std::printf("[ servidor parado ] %s: outro cliente lê %s\n", caso.nome, ::testing::PrintToString(lidas).c_str());
        // The next open logs in anew.
        conexao.Open();
        EXPECT_NE(processo(), pid);
    }
}

// A command time-out of 0 waits for the server without limit, as long as it
// takes to answer.
TEST_F(ServidorQueNaoResponde, TempoDoComandoZeroEsperaOServidorSemLimite)
{
    conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (1)"));
    conexao.setCommandTimeout(0);
    const QString pid = processo();
    constexpr auto ate = std::chrono::seconds(tempoDoComando) + 3s;
    std::set<int> lidas;
    const auto espera = esperaComOServidorParado(pid, ate, {.passo = [&] { lidas = chaves(); }});
    if (!espera)
        return;
    EXPECT_GE(espera->duracao, ate - 100ms);
    EXPECT_EQ(lidas, std::set<int>{1});
    EXPECT_EQ(processo(), pid);
}

// The server stops once a query's rows began to arrive: the reading waits
// on the server like any statement, and is given up at the command time-out.
TEST_F(ServidorQueNaoResponde, LinhasQueParamDeChegarTemOLimiteDoTempoDoComando)
{
    conexao.Execute(QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (1)"));
    conexao.setCommandTimeout(tempoDoComando);
    const QString pid = processo();
    // The server sends rows as its buffer fills; the last one waits on the
    // server, holding the rows before it still in that buffer.
    constexpr int linhas = 2000;
    const QString consulta = QStringLiteral("SELECT g, repeat('x', 100) AS r, CASE WHEN g = %1 THEN "
                                            "pg_sleep(60)::text END AS s FROM generate_series(1, %1) g")
                                 .arg(linhas);
    // Stopped once it waits at the last row, by a watch of its own.
    std::optional<ProcessoParado> parada;
    bool naUltima = false;
    std::thread vigia([&] {
        OutroCliente outro(*banco);
        const QByteArray naEspera =
            QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = %1 AND wait_event = 'PgSleep'")
                .arg(pid)
                .toUtf8();
        for (int i = 0; i < 2000 && !(naUltima = outro.numero(naEspera.constData()) == 1); ++i)
            std::this_thread::sleep_for(1ms);
        parada.emplace(pid, tempoParado);
    });
    const auto inicio = Cronometro::now();
    const Erro e = teste::erroLancado([&] {
        Recordset rs;
        rs.Open(consulta, &conexao);
    });
    const auto espera = Cronometro::now() - inicio;
    const bool servidorAindaParado = parado(pid);
    vigia.join();
    ASSERT_TRUE(naUltima) << e.descricao().toStdString();
    ASSERT_TRUE(parada->parou()) << "the test may not stop the server's process " << pid.toStdString();
    parada.reset();
    std::printf("[ servidor parado ] linhas começadas: o programa esperou %lld ms\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(espera).count()));
    EXPECT_TRUE(servidorAindaParado) << "the reading waited until the server ran on";
    EXPECT_GE(espera, std::chrono::seconds(tempoDoComando));
    EXPECT_EQ(e.numero(), ErroNumero::FalhaGenerica) << e.descricao().toStdString();
    EXPECT_TRUE(e.descricao().contains(QStringLiteral("não respondeu em 2 s"))) << e.descricao().toStdString();
    EXPECT_EQ(teste::numeroDoErro([&] { conexao.Execute(QStringLiteral("SELECT 1")); }), ErroNumero::ConexaoInvalida);
    conexao.Close();
    conexao.Open();
    EXPECT_NE(processo().toStdString(), pid.toStdString());
    EXPECT_EQ(chaves(), std::set<int>{1});
}

// Sessions left by a close in the reserve, each case from a login of its own.
class SessaoGuardadaParada : public ComOutroCliente<ServidorQueNaoResponde> {
protected:
    void SetUp() override
    {
        ReservaPostgreSQL::esvaziar();
        ComOutroCliente::SetUp();
    }
    void TearDown() override
    {
        ComOutroCliente::TearDown();
        ReservaPostgreSQL::esvaziar();
    }

    void entrar(int connectionTimeout, int commandTimeout)
    {
        if (conexao.State() == adStateOpen)
            conexao.fecharDeVez();
        conexao.setConnectionTimeout(connectionTimeout);
        conexao.setCommandTimeout(commandTimeout);
        conexao.Open();
    }
    // A statement prepared and kept on the session.
    void gravar(int chave)
    {
        Command c(&conexao, QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (?)"));
        c.adicionarParametro(adInteger, int32_t(chave));
        c.Execute();
    }

    // The keys 1 to n.
    static std::set<int> chavesAte(int n)
    {
        std::set<int> chaves;
        for (int k = 1; k <= n; ++k)
            chaves.insert(k);
        return chaves;
    }
};

// The server process of a kept session stops while the session rests:
// before the repair its close sent was answered, or after it, when the next
// open sets the session's time-out anew. The open waits for the server a
// short while, whatever the time-outs, drops the link with not a word more
// to the silent process, and logs in anew: what was written before and
// after is stored, the next open keeps the new session, and the stopped
// process ends once it runs on.
TEST_F(SessaoGuardadaParada, AberturaDesisteLogoDaSessaoSemResposta)
{
    const struct {
        const char* nome;
        int connectionTimeout;
        int commandTimeout;
        bool reparoRespondido;  // the server stops once the session waits with nothing owed
        int commandTimeoutNaAbertura;
    } casos[] = {
        {"tempos padrão", 15, 30, false, 30},
        {"conexão sem limite", 0, 30, false, 30},
        {"comando sem limite", 15, 0, false, 0},
        {"nenhum limite", 0, 0, false, 0},
        {"outro tempo de comando na abertura", 15, 30, true, 31},
        {"comando sem limite na abertura", 0, 30, true, 0},
    };
    int chave = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        entrar(c.connectionTimeout, c.commandTimeout);
        gravar(++chave);
        const QString pid = processo();
        if (c.reparoRespondido) {
            // The open reads the repair's answers; a close with nothing
            // run sends none.
            conexao.Close();
            conexao.Open();
        }
        Erro e;
        QString novo;
        const auto espera = esperaComOServidorParado(pid, tempoParado,
                                                     {.antes =
                                                          [&] {
                                                              conexao.Close();
                                                              conexao.setCommandTimeout(c.commandTimeoutNaAbertura);
                                                          },
                                                      .passo = [&] { e = teste::erroLancado([&] { conexao.Open(); }); },
                                                      .depois =
                                                          [&] {
                                                              EXPECT_EQ(e.numero(), 0) << e.descricao().toStdString();
                                                              gravar(++chave);
                                                              novo = processo();
                                                              conexao.Close();
                                                          }});
        if (!espera)
            return;
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(espera->duracao).count();
        std::printf("[ sessão guardada parada ] %s: a abertura esperou %lld ms\n", c.nome, static_cast<long long>(ms));
        EXPECT_TRUE(espera->servidorAindaParado) << "the open waited until the held session ran on";
        EXPECT_NE(novo.toStdString(), pid.toStdString());
        conexao.Open();
        EXPECT_EQ(processo().toStdString(), novo.toStdString());
        EXPECT_EQ(valorDe(conexao, QStringLiteral("SHOW statement_timeout")).toStdString(),
                  c.commandTimeoutNaAbertura ? std::to_string(c.commandTimeoutNaAbertura) + "s" : "0");
        EXPECT_TRUE(terminou(*outro, pid));
        EXPECT_EQ(outro->chaves(), chavesAte(chave));
        if (HasFailure())
            return;
    }
}

// The server process stops once an open took a kept session, before the
// program's first statement on it, one that may run again on a new login
// when the link fell, or a write, whose link is proved first: a server that
// did not answer in time is not asked again. The caller is told so at the command time-out, of the
// statement it asked for, nothing is stored, and the next open logs in anew
// and does it once.
TEST_F(SessaoGuardadaParada, PrimeiraInstrucaoSemRespostaNaoERefeita)
{
    enum class Primeira { Consulta, ConsultaComValor, Colchete, Gravacao, GravacaoComValor };
    const struct {
        const char* nome;
        Primeira passo;
        int gravadas;  // rows the step stores
        const char* dito;  // of the statement that was not sent, when the link is proved before it
        const char* doQueFicou;  // what the caller is told was stored
    } casos[] = {
        {"consulta", Primeira::Consulta, 0, nullptr, "."},
        {"consulta com valor guardada", Primeira::ConsultaComValor, 0, nullptr, "."},
        {"colchete", Primeira::Colchete, 1, nullptr, "a transação não começou, e nada foi gravado."},
        {"gravação", Primeira::Gravacao, 1,
         "Falha ao executar \"INSERT INTO Valores (Cd_Chave) VALUES (", "nada dela foi gravado."},
        {"gravação com valor", Primeira::GravacaoComValor, 1,
         "Falha ao executar \"INSERT INTO Valores (Cd_Chave) VALUES (?)\"", "nada dela foi gravado."},
    };
    const QString comValor = QStringLiteral("SELECT Cd_Chave FROM Valores WHERE Cd_Chave = ?");
    int chave = 0;
    const auto passo = [&](Primeira p) {
        const QString inserir = QStringLiteral("INSERT INTO Valores (Cd_Chave) VALUES (%1)").arg(chave + 1);
        switch (p) {
        case Primeira::Consulta: {
            Recordset rs;
            rs.Open(QStringLiteral("SELECT Cd_Chave FROM Valores"), &conexao);
            break;
        }
        case Primeira::ConsultaComValor: {
            Recordset rs;
            rs.Open(comValor, {Variant(1)}, &conexao);
            break;
        }
        case Primeira::Colchete:
            conexao.BeginTrans();
            conexao.Execute(inserir);
            conexao.CommitTrans();
            break;
        case Primeira::Gravacao: conexao.Execute(inserir); break;
        case Primeira::GravacaoComValor: gravar(chave + 1); break;
        }
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        entrar(15, tempoDoComando);
        {
            Recordset rs;
            rs.Open(comValor, {Variant(1)}, &conexao);
        }
        const QString pid = processo();
        conexao.Close();
        conexao.Open();
        Erro e;
        const auto espera = esperaComOServidorParado(
            pid, tempoParado,
            {.passo = [&] { e = teste::erroLancado([&] { passo(c.passo); }); },
             .depois =
                 [&] {
                     if (conexao.emTransacao())
                         conexao.RollbackTrans();
                     EXPECT_EQ(teste::numeroDoErro([&] { conexao.Execute(QStringLiteral("SELECT 1")); }),
                               ErroNumero::ConexaoInvalida);
                     conexao.Close();
                 }});
        if (!espera)
            return;
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(espera->duracao).count();
        std::printf("[ sessão guardada parada ] %s: o programa esperou %lld ms\n", c.nome, static_cast<long long>(ms));
        EXPECT_TRUE(espera->servidorAindaParado) << "the step waited until the server ran on";
        EXPECT_GE(espera->duracao, std::chrono::seconds(tempoDoComando));
        EXPECT_EQ(e.numero(), ErroNumero::FalhaGenerica) << e.descricao().toStdString();
        EXPECT_TRUE(e.descricao().contains(QStringLiteral("não respondeu em 2 s"))) << e.descricao().toStdString();
        EXPECT_TRUE(e.descricao().endsWith(QString::fromUtf8(c.doQueFicou))) << e.descricao().toStdString();
        EXPECT_FALSE(e.descricao().contains(QStringLiteral("pode ter sido gravad"))) << e.descricao().toStdString();
        if (c.dito) {
            EXPECT_TRUE(e.descricao().startsWith(QString::fromUtf8(c.dito))) << e.descricao().toStdString();
            EXPECT_TRUE(e.descricao().endsWith(QStringLiteral("A instrução não foi enviada ao banco: nada dela foi "
                                                              "gravado.")))
                << e.descricao().toStdString();
            EXPECT_EQ(e.fonte().toStdString(), c.passo == Primeira::Gravacao ? "Connection.Execute" : "Command.Execute");
        }
        ASSERT_TRUE(terminou(*outro, pid));
        EXPECT_EQ(outro->chaves(), chavesAte(chave));
        conexao.Open();
        EXPECT_NE(processo().toStdString(), pid.toStdString());
        passo(c.passo);
        chave += c.gravadas;
        EXPECT_EQ(outro->chaves(), chavesAte(chave));
        if (HasFailure())
            return;
    }
}
