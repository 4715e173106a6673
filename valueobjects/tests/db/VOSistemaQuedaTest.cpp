#include "ConexaoAberta.h"
#include "ConexaoDeTeste.h"
#include "DerrubarLigacao.h"
#include "ErroLancado.h"
#include "FimDoDono.h"
#include "MapaErros.h"
#include "Recordset.h"
#include "ServidorPostgreSQLTemporario.h"
#include "SistemaNoBancoDeTeste.h"
#include "TransacaoAberta.h"

using teste::erroDe;

namespace {

const QString palavrasDoServidor = QStringLiteral("terminating connection due to administrator command");
const QString textoDaTransacaoPerdida = QStringLiteral("A transação em andamento foi perdida e nada dela foi gravado");

QString inserir(int chave)
{
    return QStringLiteral("INSERT INTO Teste (Cd_Teste) VALUES (%1)").arg(chave);
}

}  // namespace

// The server ends the shared connection's backend while an operation holds
// it (pg_terminate_backend, on the cluster the tests share).
class QuedaDaLigacao : public teste::SistemaNoBancoDeTeste {
protected:
    void SetUp() override
    {
        if (!teste::emPostgreSQL())
            GTEST_SKIP() << "an SQLite file has no server link that could fall";
        SistemaNoBancoDeTeste::SetUp();
        if (IsSkipped())
            return;
        sistema.AbrirConexao(QStringLiteral("Preparar"));
        executar(QStringLiteral("CREATE TABLE Teste (Cd_Teste INTEGER PRIMARY KEY)"));
        sistema.FecharConexao(QStringLiteral("Preparar"));
        eventos.clear();
    }

    void derrubar() { teste::derrubarLigacao(sistema.ConnectionDb(), banco.stringConexao()); }

    // An operation of its own bracket that commits what it runs.
    void operar(const QString& rotulo, const QString& sql)
    {
        ConexaoAberta conexaoAberta(sistema, rotulo);
        TransacaoAberta transacao(sistema, rotulo);
        executar(sql);
        transacao.gravar();
        conexaoAberta.fechar();
    }
};

TEST_F(QuedaDaLigacao, OperacaoSeguinteReabreSemReiniciarOPrograma)
{
    Erro naQueda;
    Erro depois;
    {
        ConexaoAberta conexaoAberta(sistema, QStringLiteral("Tela.Gravar"));
        executar(inserir(1));
        derrubar();
        naQueda = erroDe([&] { executar(inserir(2)); });
        // a caller that goes on without reopening learns why, every time
        depois = erroDe([&] { executar(inserir(3)); });
        EXPECT_FALSE(aberta());
    }
    EXPECT_EQ(naQueda.numero(), ErroNumero::FalhaGenerica);
    EXPECT_TRUE(naQueda.descricao().contains(palavrasDoServidor)) << naQueda.descricao().toStdString();
    EXPECT_EQ(depois.numero(), ErroNumero::ConexaoInvalida);
    EXPECT_TRUE(depois.descricao().contains(palavrasDoServidor)) << depois.descricao().toStdString();
    EXPECT_TRUE(sistema.Nm_MetodoAbriuConexao.isEmpty());

    operar(QStringLiteral("Tela.Incluir"), inserir(4));
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Teste")), 2);
    EXPECT_EQ(conexao->aberturas, 3);
    EXPECT_EQ(eventos, (QStringList{"Tela.Gravar|Tela.Gravar", "|", "Tela.Incluir|Tela.Incluir", "|"}));
}

// The operation's bracket unwinds through the lost transaction: the owner
// rule's bookkeeping ends clean and nothing of the transaction stays.
TEST_F(QuedaDaLigacao, TransacaoDaQuedaEPerdidaEOBracketDeixaTudoLimpo)
{
    const Erro e = erroDe([&] {
        ConexaoAberta conexaoAberta(sistema, QStringLiteral("Tela.Gravar"));
        TransacaoAberta transacao(sistema, QStringLiteral("Tela.Gravar"));
        executar(inserir(1));
        derrubar();
        executar(inserir(2));
        transacao.gravar();
        conexaoAberta.fechar();
    });
    EXPECT_EQ(e.numero(), db::ErroAdo::TransacaoPerdida);
    EXPECT_TRUE(e.descricao().startsWith(textoDaTransacaoPerdida)) << e.descricao().toStdString();
    EXPECT_TRUE(e.descricao().contains(palavrasDoServidor)) << e.descricao().toStdString();
    EXPECT_FALSE(aberta());
    EXPECT_FALSE(sistema.Ic_DentroDeTransacao());
    EXPECT_TRUE(sistema.Nm_MetodoIniciouTransacao.isEmpty());
    EXPECT_TRUE(sistema.Nm_MetodoAbriuConexao.isEmpty());
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Teste")), 0);

    operar(QStringLiteral("Tela.Incluir"), inserir(3));
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Teste")), 1);
}

// A caller that swallows the loss and carries on: its statements and any
// nested open fail until the transaction's owner ends it, by a cancel or by a
// commit that fails; none of them runs in autocommit on a new link.
TEST_F(QuedaDaLigacao, TransacaoPerdidaSoTerminaPeloFimQueODonoDa)
{
    int chave = 0;
    for (const teste::FimDoDono& fimDoDono : teste::FinsDoDono) {
        SCOPED_TRACE(fimDoDono.nome);
        eventos.clear();
        sistema.AbrirConexao(QStringLiteral("T"));
        sistema.IniciarTransacao(QStringLiteral("T"));
        executar(inserir(++chave));
        derrubar();
        EXPECT_EQ(erroDe([&] { executar(inserir(++chave)); }).numero(), db::ErroAdo::TransacaoPerdida);
        EXPECT_EQ(erroDe([&] { sistema.AbrirConexao(QStringLiteral("Timer")); }).numero(),
                  db::ErroAdo::TransacaoPerdida);
        EXPECT_FALSE(aberta());
        EXPECT_EQ(sistema.Nm_MetodoAbriuConexao, QStringLiteral("T"));
        EXPECT_EQ(erroDe([&] { executar(inserir(++chave)); }).numero(), db::ErroAdo::TransacaoPerdida);
        EXPECT_TRUE(sistema.Ic_DentroDeTransacao());
        EXPECT_EQ(sistema.Nm_MetodoIniciouTransacao, QStringLiteral("T"));

        const Erro fim = teste::terminarComo(sistema, fimDoDono, QStringLiteral("T"));
        if (fimDoDono.pelaGravacao) {
            EXPECT_EQ(fim.numero(), db::ErroAdo::TransacaoPerdida);
            EXPECT_TRUE(fim.descricao().startsWith(textoDaTransacaoPerdida)) << fim.descricao().toStdString();
            EXPECT_TRUE(fim.fonte().endsWith(QStringLiteral(" -> VOSistema.GravarTransacao, "))) << qPrintable(fim.fonte());
        }
        EXPECT_FALSE(sistema.Ic_DentroDeTransacao());
        EXPECT_TRUE(sistema.Nm_MetodoIniciouTransacao.isEmpty());
        sistema.FecharConexao(QStringLiteral("T"));
        EXPECT_TRUE(sistema.Nm_MetodoAbriuConexao.isEmpty());

        operar(QStringLiteral("Depois"), inserir(++chave));
        EXPECT_EQ(eventos, (QStringList{"T|T", "|", "Depois|Depois", "|"}));
    }
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Teste")), 2);
}

// A real server of the test's own, stopped and started again under the
// running program.
class ServidorQueReinicia : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!teste::emPostgreSQL())
            GTEST_SKIP() << "the server restart is PostgreSQL's; this run is SQLite's";
        if (!servidor.instalado())
            GTEST_SKIP() << "PostgreSQL's initdb and pg_ctl are not installed";
        ASSERT_TRUE(servidor.criar()) << servidor.relato().toStdString();
        servidor.apontar(sistema);
        operar(QStringLiteral("Preparar"), QStringLiteral("CREATE TABLE Teste (Cd_Teste INTEGER PRIMARY KEY)"));
    }

    void executar(const QString& sql) { sistema.ConnectionDb().Execute(sql); }

    void operar(const QString& rotulo, const QString& sql)
    {
        ConexaoAberta conexaoAberta(sistema, rotulo);
        executar(sql);
        conexaoAberta.fechar();
    }

    int linhas()
    {
        const db::Recordset rs =
            sistema.CarregarRs(sistema.StringConexao(), QStringLiteral("SELECT COUNT(*) AS n FROM Teste"));
        return rs.valor(QStringLiteral("n")).paraLong();
    }

    teste::ServidorPostgreSQLTemporario servidor;
    teste::PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio;
    VOSistema sistema;  // after the folder and the clock: its defaults read them
};

// A program that holds the connection while its operations come and go,
// as the pump manager does: the outage closes the connection under it, and
// the operations' own opens reconnect once the server is back.
TEST_F(ServidorQueReinicia, OperacaoDepoisDoReinicioFuncionaEAQuedaTrazOTextoDoServidor)
{
    ConexaoAberta programa(sistema, QStringLiteral("Hidrax.Monitorar"));
    operar(QStringLiteral("Tela.Incluir"), inserir(1));
    ASSERT_TRUE(servidor.parar()) << servidor.relato().toStdString();

    const Erro naQueda = erroDe([&] { operar(QStringLiteral("Tela.Incluir"), inserir(2)); });
    EXPECT_EQ(naQueda.numero(), ErroNumero::FalhaGenerica);
    EXPECT_TRUE(naQueda.descricao().contains(palavrasDoServidor)) << naQueda.descricao().toStdString();
    EXPECT_EQ(sistema.ConnectionDb().State(), db::adStateClosed);

    // While the server is down every attempt says why.
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        const Erro foraDoAr = erroDe([&] { operar(QStringLiteral("Tela.Incluir"), inserir(3)); });
        EXPECT_EQ(foraDoAr.numero(), ErroNumero::FalhaGenerica);
        EXPECT_TRUE(foraDoAr.descricao().contains(QStringLiteral("Connection refused")))
            << foraDoAr.descricao().toStdString();
    }

    ASSERT_TRUE(servidor.iniciar()) << servidor.relato().toStdString();
    operar(QStringLiteral("Tela.Incluir"), inserir(4));
    EXPECT_EQ(linhas(), 2);
    programa.fechar();
}

// The sessions that closed connections left waiting are given up at the
// next open after the restart, which logs in anew without a word.
TEST_F(ServidorQueReinicia, SessoesQueEsperavamDuranteOReinicioSaoTrocadas)
{
    operar(QStringLiteral("Tela.Incluir"), inserir(1));
    EXPECT_EQ(linhas(), 1);
    ASSERT_TRUE(servidor.parar()) << servidor.relato().toStdString();
    ASSERT_TRUE(servidor.iniciar()) << servidor.relato().toStdString();
    operar(QStringLiteral("Tela.Incluir"), inserir(2));
    EXPECT_EQ(linhas(), 2);
}

TEST_F(ServidorQueReinicia, TransacaoDuranteOReinicioEPerdidaSemNadaGravado)
{
    const Erro e = erroDe([&] {
        ConexaoAberta conexaoAberta(sistema, QStringLiteral("Tela.Gravar"));
        TransacaoAberta transacao(sistema, QStringLiteral("Tela.Gravar"));
        executar(inserir(1));
        ASSERT_TRUE(servidor.parar()) << servidor.relato().toStdString();
        ASSERT_TRUE(servidor.iniciar()) << servidor.relato().toStdString();
        executar(inserir(2));
        transacao.gravar();
        conexaoAberta.fechar();
    });
    EXPECT_EQ(e.numero(), db::ErroAdo::TransacaoPerdida);
    EXPECT_TRUE(e.descricao().startsWith(textoDaTransacaoPerdida)) << e.descricao().toStdString();
    EXPECT_FALSE(sistema.Ic_DentroDeTransacao());
    EXPECT_TRUE(sistema.Nm_MetodoAbriuConexao.isEmpty());
    EXPECT_EQ(linhas(), 0);

    operar(QStringLiteral("Tela.Incluir"), inserir(3));
    EXPECT_EQ(linhas(), 1);
}
