#include "BancoDeTeste.h"
#include "EsperaComPrazo.h"
#include "PrazosDeEspera.h"
#include "TravaNoPostgreSQL.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <gtest/gtest.h>
#include <thread>

namespace {

constexpr int Prazo = teste::prazo::Linha;

// A connection of its own to the test database, as a program's session.
class Sessao {
public:
    Sessao(const teste::BancoDeTeste& banco, const QString& nome) : m_nome(nome)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
        db.setHostName(banco.servidor().section(QLatin1Char(':'), 0, 0));
        db.setPort(banco.servidor().section(QLatin1Char(':'), 1).toInt());
        db.setDatabaseName(banco.nomeBanco());
        db.setUserName(banco.usuario());
        db.setPassword(banco.senha());
        db.open();
    }
    ~Sessao()
    {
        QSqlDatabase::database(m_nome, false).close();
        QSqlDatabase::removeDatabase(m_nome);
    }
    // The statement's error, empty when it ran.
    QString executar(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_nome, false));
        return q.exec(sql) ? QString() : q.lastError().text();
    }
    int contar(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_nome, false));
        return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
    }

private:
    QString m_nome;
};

class TravaNoPostgreSQLTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!teste::emPostgreSQL() || !banco.disponivel())
            GTEST_SKIP() << "só no PostgreSQL";
        ASSERT_EQ(teste_.executar(QStringLiteral("CREATE TABLE registro (dia int, texto varchar(20))")).toStdString(), "");
    }

    // A write in a session of its own, on a thread, as a program makes it.
    void gravarAoLado(const QString& sql)
    {
        m_escritor = std::thread([this, sql] {
            Sessao programa(banco, QStringLiteral("programa"));
            m_pid = programa.contar(QStringLiteral("SELECT pg_backend_pid()"));
            m_erroDoPrograma = programa.executar(sql);
        });
    }
    // The write made aside and its session ended by the server while it
    // waits, the lock then freed and the session's end awaited.
    void matarNaEspera(teste::TravaNoPostgreSQL& trava, const QString& sql)
    {
        gravarAoLado(sql);
        ASSERT_TRUE(teste::esperarAte([&] { return trava.sessaoEsperando() != 0; }, Prazo));
        const int pid = trava.sessaoEsperando();
        ASSERT_EQ(teste_.contar(QStringLiteral("SELECT COUNT(*) FROM (SELECT pg_terminate_backend(%1)) t").arg(pid)), 1);
        trava.soltar();
        EXPECT_TRUE(trava.esperarFimDaSessao(pid, Prazo));
        m_escritor.join();
    }
    void TearDown() override
    {
        if (m_escritor.joinable())
            m_escritor.join();
    }

    teste::BancoDeTeste banco;
    Sessao teste_{banco, QStringLiteral("teste")};
    std::thread m_escritor;
    std::atomic<int> m_pid{0};
    QString m_erroDoPrograma;
};

// The chosen row's write waits on the lock while others pass; freed, it is
// stored.
TEST_F(TravaNoPostgreSQLTest, GravacaoEscolhidaEsperaAteSoltar)
{
    teste::TravaNoPostgreSQL trava(banco, QStringLiteral("registro"), QStringLiteral("NEW.dia = 2"));
    ASSERT_TRUE(trava.ativa()) << trava.erro().toStdString();
    EXPECT_EQ(teste_.executar(QStringLiteral("INSERT INTO registro VALUES (1, 'outro')")).toStdString(), "");
    EXPECT_EQ(trava.sessaoEsperando(), 0);
    gravarAoLado(QStringLiteral("INSERT INTO registro VALUES (2, 'escolhido')"));
    ASSERT_TRUE(teste::esperarAte([&] { return trava.sessaoEsperando() != 0; }, Prazo));
    EXPECT_EQ(trava.sessaoEsperando(), m_pid.load());
    EXPECT_EQ(teste_.contar(QStringLiteral("SELECT COUNT(*) FROM registro WHERE dia = 2")), 0);
    trava.soltar();
    m_escritor.join();
    EXPECT_EQ(m_erroDoPrograma.toStdString(), "");
    EXPECT_EQ(teste_.contar(QStringLiteral("SELECT COUNT(*) FROM registro WHERE dia = 2")), 1);
}

// A write that meets the held one's row waits on its transaction and is
// told apart from the held write itself, which waits on the hold.
TEST_F(TravaNoPostgreSQLTest, OutraSessaoNaLinhaDaRetida)
{
    ASSERT_EQ(teste_.executar(QStringLiteral("INSERT INTO registro VALUES (1, 'linha')")).toStdString(), "");
    teste::TravaNoPostgreSQL trava(banco, QStringLiteral("registro"), QStringLiteral("NEW.dia = 2"));
    ASSERT_TRUE(trava.ativa()) << trava.erro().toStdString();
    EXPECT_EQ(trava.outrasSessoesEsperando(), 0);
    gravarAoLado(QStringLiteral("UPDATE registro SET dia = 2 WHERE texto = 'linha'"));
    ASSERT_TRUE(teste::esperarAte([&] { return trava.sessaoEsperando() != 0; }, Prazo));
    EXPECT_EQ(trava.outrasSessoesEsperando(), 0) << "the held write is not another";
    QString erroDaOutra = QStringLiteral("não gravou");
    std::thread outra([&] {
        Sessao segunda(banco, QStringLiteral("segunda"));
        erroDaOutra = segunda.executar(QStringLiteral("UPDATE registro SET texto = 'outra' WHERE texto = 'linha'"));
    });
    EXPECT_TRUE(teste::esperarAte([&] { return trava.outrasSessoesEsperando() == 1; }, Prazo));
    EXPECT_NE(trava.sessaoEsperando(), 0) << "the held write still held";
    trava.soltar();
    m_escritor.join();
    outra.join();
    EXPECT_EQ(m_erroDoPrograma.toStdString(), "");
    EXPECT_EQ(erroDaOutra.toStdString(), "");
    EXPECT_EQ(trava.outrasSessoesEsperando(), 0);
    EXPECT_EQ(teste_.contar(QStringLiteral("SELECT COUNT(*) FROM registro WHERE dia = 2 AND texto = 'outra'")), 1);
}

// A session that dies while it waits leaves nothing: the harness sees the
// server end it, and the write never lands.
TEST_F(TravaNoPostgreSQLTest, SessaoMortaNaEsperaNaoGrava)
{
    teste::TravaNoPostgreSQL trava(banco, QStringLiteral("registro"), QStringLiteral("NEW.dia = 2"));
    ASSERT_TRUE(trava.ativa()) << trava.erro().toStdString();
    ASSERT_NO_FATAL_FAILURE(matarNaEspera(trava, QStringLiteral("INSERT INTO registro VALUES (2, 'escolhido')")));
    EXPECT_NE(m_erroDoPrograma.toStdString(), "");
    EXPECT_EQ(teste_.contar(QStringLiteral("SELECT COUNT(*) FROM registro WHERE dia = 2")), 0);
}

// The chosen DDL command waits at its end on the lock while the same
// command on another object, and another command on the same object, pass;
// freed, its object is there.
TEST_F(TravaNoPostgreSQLTest, ComandoEscolhidoEsperaAteSoltar)
{
    const struct {
        const char* etiqueta;
        const char* objeto;
        const char* escolhido;
        const char* outros[2];
        const char* conferencia;  // counts the chosen command's object
    } casos[] = {
        {"CREATE TABLE", "Escolhida", "CREATE TABLE Escolhida (dia int)",
         {"CREATE TABLE outra (dia int)", "CREATE INDEX escolhida_x ON registro (dia)"},
         "SELECT COUNT(*) FROM pg_tables WHERE tablename = 'escolhida'"},
        {"ALTER TABLE", "registro", "ALTER TABLE registro ADD COLUMN valor int",
         {"ALTER TABLE outra ADD COLUMN valor int", "CREATE INDEX registro_dia ON registro (dia)"},
         "SELECT COUNT(*) FROM information_schema.columns WHERE table_name = 'registro' AND column_name = 'valor'"},
        {"CREATE INDEX", "Registro_Texto", "CREATE INDEX Registro_Texto ON registro (texto)",
         {"CREATE INDEX registro_outro ON registro (texto, dia)", "ALTER TABLE registro ADD COLUMN hora int"},
         "SELECT COUNT(*) FROM pg_indexes WHERE indexname = 'registro_texto'"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.escolhido);
        teste::TravaNoPostgreSQL trava(banco, {QLatin1String(caso.etiqueta), QLatin1String(caso.objeto)});
        ASSERT_TRUE(trava.ativa()) << trava.erro().toStdString();
        for (const char* outro : caso.outros)
            EXPECT_EQ(teste_.executar(QLatin1String(outro)).toStdString(), "") << outro;
        EXPECT_EQ(trava.sessaoEsperando(), 0);
        gravarAoLado(QLatin1String(caso.escolhido));
        ASSERT_TRUE(teste::esperarAte([&] { return trava.sessaoEsperando() != 0; }, Prazo));
        EXPECT_EQ(trava.sessaoEsperando(), m_pid.load());
        EXPECT_EQ(teste_.contar(QLatin1String(caso.conferencia)), 0);
        trava.soltar();
        m_escritor.join();
        EXPECT_EQ(m_erroDoPrograma.toStdString(), "");
        EXPECT_EQ(teste_.contar(QLatin1String(caso.conferencia)), 1);
    }
}

// A session that dies while its command waits inside its transaction leaves
// nothing of the transaction, and the hold's trigger goes with the object.
TEST_F(TravaNoPostgreSQLTest, SessaoMortaNoComandoNaoDeixaNada)
{
    {
        teste::TravaNoPostgreSQL trava(banco, {QStringLiteral("CREATE TABLE"), QStringLiteral("escolhida")});
        ASSERT_TRUE(trava.ativa()) << trava.erro().toStdString();
        ASSERT_NO_FATAL_FAILURE(matarNaEspera(
            trava, QStringLiteral("BEGIN; INSERT INTO registro VALUES (3, 'antes'); CREATE TABLE escolhida (dia int); "
                                  "COMMIT")));
        EXPECT_EQ(teste_.contar(QStringLiteral("SELECT COUNT(*) FROM pg_tables WHERE tablename = 'escolhida'")), 0);
        EXPECT_EQ(teste_.contar(QStringLiteral("SELECT COUNT(*) FROM registro")), 0);
    }
    EXPECT_EQ(teste_.contar(QStringLiteral("SELECT COUNT(*) FROM pg_event_trigger")), 0);
}

// The rows another session's open transaction wrote count as held, only
// while it is open and only those the condition selects.
TEST_F(TravaNoPostgreSQLTest, LinhasPresasPorTransacaoAberta)
{
    teste::TravaNoPostgreSQL trava(banco, QStringLiteral("registro"), QStringLiteral("false"));
    ASSERT_TRUE(trava.ativa()) << trava.erro().toStdString();
    for (const int dia : {1, 2, 3})
        ASSERT_EQ(teste_.executar(QStringLiteral("INSERT INTO registro VALUES (%1, 'livre')").arg(dia)).toStdString(), "");
    Sessao programa(banco, QStringLiteral("programa"));
    const struct {
        const char* comando;  // in the program's session
        int todas;
        int doDia2;
    } passos[] = {
        {"SELECT 1", 0, 0},
        {"BEGIN", 0, 0},
        {"UPDATE registro SET texto = 'escrita' WHERE dia >= 2", 2, 1},
        {"INSERT INTO registro VALUES (4, 'nova')", 2, 1},
        {"COMMIT", 0, 0},
    };
    for (const auto& passo : passos) {
        SCOPED_TRACE(passo.comando);
        ASSERT_EQ(programa.executar(QLatin1String(passo.comando)).toStdString(), "");
        EXPECT_EQ(trava.linhasPresas(QStringLiteral("registro"), QStringLiteral("true")), passo.todas);
        EXPECT_EQ(trava.linhasPresas(QStringLiteral("registro"), QStringLiteral("dia = 2")), passo.doDia2);
    }
}

}  // namespace
