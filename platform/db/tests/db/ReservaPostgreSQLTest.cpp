#include "BancoFixture.h"
#include "ErroLancado.h"
#include "Recordset.h"
#include "RelogioFalso.h"
#include "ReservaPostgreSQL.h"

#include <QElapsedTimer>
#include <QThread>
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
    };
    const QString rascunho = QStringLiteral("SELECT COUNT(*) FROM pg_class WHERE relname = 'rascunho' "
                                            "AND relpersistence = 't'");
    const QString travas = QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory'");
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
        {"com transação aberta por texto", {"BEGIN", "INSERT INTO Valores (Cd_Chave) VALUES (1)"}, false,
         emTransacao, "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString antes = processo(conexao);
        for (const QString& sql : c.preparar)
            conexao.Execute(sql);
        conexao.Close();
        conexao.Open();
        EXPECT_EQ(processo(conexao) == antes, c.guardada);
        EXPECT_EQ(valorDe(conexao, c.conferir), c.esperado);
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
