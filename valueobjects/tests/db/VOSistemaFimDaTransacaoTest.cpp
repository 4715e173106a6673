#include "ConexaoAberta.h"
#include "ConexaoDeTeste.h"
#include "ErroLancado.h"
#include "FimDoDono.h"
#include "SistemaNoBancoDeTeste.h"
#include "TransacaoAberta.h"

using teste::erroDe;

namespace {

QString inserirPai(int chave)
{
    return QStringLiteral("INSERT INTO Pai (Cd_Pai) VALUES (%1)").arg(chave);
}

}  // namespace

// A transaction that the engine refuses to end as asked, or ends on its own,
// leaves the program outside any transaction, and the next one is whole.
class FimDaTransacaoQueFalha : public teste::SistemaNoBancoDeTeste {
protected:
    void SetUp() override
    {
        SistemaNoBancoDeTeste::SetUp();
        if (IsSkipped())
            return;
        sistema.AbrirConexao(QStringLiteral("Preparar"));
        executar(QStringLiteral("CREATE TABLE Pai (Cd_Pai INTEGER PRIMARY KEY)"));
        executar(QStringLiteral("CREATE TABLE Filho (Cd_Filho INTEGER PRIMARY KEY, Cd_Pai INTEGER "
                                "REFERENCES Pai (Cd_Pai) DEFERRABLE INITIALLY DEFERRED)"));
        executar(QStringLiteral("CREATE TABLE Folha (Tx_Folha TEXT)"));
        sistema.FecharConexao(QStringLiteral("Preparar"));
    }

    void esperarForaDaTransacao(const char* momento)
    {
        EXPECT_FALSE(sistema.Ic_DentroDeTransacao()) << momento;
        EXPECT_TRUE(sistema.Nm_MetodoIniciouTransacao.isEmpty()) << momento;
        EXPECT_FALSE(sistema.ConnectionDb().emTransacao()) << momento;
    }

    // The owner's bracket ends clean, the program goes on: a later operation
    // that fails part-way leaves nothing of its transaction.
    void esperarProximaTransacaoInteira()
    {
        EXPECT_NO_THROW(sistema.CancelarTransacao(QStringLiteral("Fechar")));
        sistema.FecharConexao(QStringLiteral("Fechar"));
        EXPECT_FALSE(aberta());
        const Erro falhaNoMeio = erroDe([&] {
            ConexaoAberta conexaoAberta(sistema, QStringLiteral("Seguinte"));
            TransacaoAberta transacao(sistema, QStringLiteral("Seguinte"));
            executar(inserirPai(1));
            executar(inserirPai(2));
            executar(inserirPai(1));
            transacao.gravar();
            conexaoAberta.fechar();
        });
        EXPECT_NE(falhaNoMeio.numero(), 0);
        esperarForaDaTransacao("depois da seguinte");
        EXPECT_FALSE(aberta());
        EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Pai")), 0);
        EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Filho")), 0);
    }
};

// PostgreSQL ends the transaction whose commit a deferred constraint refused;
// SQLite keeps it open: either way the program is out of it.
TEST_F(FimDaTransacaoQueFalha, CommitRecusadoPorRestricaoAdiadaEncerraATransacao)
{
    sistema.AbrirConexao(QStringLiteral("Fechar"));
    sistema.IniciarTransacao(QStringLiteral("Fechar"));
    executar(QStringLiteral("INSERT INTO Filho (Cd_Filho, Cd_Pai) VALUES (1, 99)"));
    const Erro recusa = erroDe([&] { sistema.GravarTransacao(QStringLiteral("Fechar")); });
    EXPECT_NE(recusa.numero(), 0);
    EXPECT_TRUE(recusa.fonte().endsWith(QStringLiteral(" -> VOSistema.GravarTransacao, "))) << qPrintable(recusa.fonte());
    esperarForaDaTransacao("depois do commit recusado");
    esperarProximaTransacaoInteira();
}

// SQLite undoes the whole transaction at a statement that finds the file
// full; the owner's commit or cancel then ends what is left of it.
TEST_F(FimDaTransacaoQueFalha, ArquivoCheioDesfazATransacaoEODonoSaiDela)
{
    if (teste::emPostgreSQL())
        GTEST_SKIP() << "a page cap that fills the database is SQLite's";
    for (const teste::FimDoDono& fim : teste::FinsDoDono) {
        SCOPED_TRACE(fim.nome);
        sistema.AbrirConexao(QStringLiteral("Fechar"));
        executar(QStringLiteral("PRAGMA max_page_count = 1"));  // capped at the file's present size
        sistema.IniciarTransacao(QStringLiteral("Fechar"));
        executar(inserirPai(7));
        const Erro cheio = erroDe([&] { executar(QStringLiteral("INSERT INTO Folha VALUES (randomblob(100000))")); });
        EXPECT_TRUE(cheio.descricao().contains(QStringLiteral("full"))) << cheio.descricao().toStdString();
        teste::terminarComo(sistema, fim, QStringLiteral("Fechar"));
        esperarForaDaTransacao("depois do fim");
        executar(QStringLiteral("PRAGMA max_page_count = 1000000"));
        esperarProximaTransacaoInteira();
    }
}

// Only the owner's end of a transaction is announced, once, as committed or
// not: a nested bracket's commit or cancel announces nothing, a commit the
// engine refused is announced as rolled back.
TEST_F(FimDaTransacaoQueFalha, FimAnunciadoUmaVezPeloDono)
{
    const struct Caso {
        const char* nome;
        const char* escrita;  // run inside the owner's transaction
        enum { Grava, Cancela, GravacaoRecusada } fim;  // how the owner ends it
        QList<bool> ouvidos;
    } casos[] = {
        {"gravada", "INSERT INTO Pai (Cd_Pai) VALUES (1)", Caso::Grava, {true}},
        {"cancelada", "INSERT INTO Pai (Cd_Pai) VALUES (2)", Caso::Cancela, {false}},
        {"commit recusado", "INSERT INTO Filho (Cd_Filho, Cd_Pai) VALUES (1, 99)", Caso::GravacaoRecusada, {false}},
    };
    QList<bool> ouvidos;
    const int ouvinte = sistema.EncerrouTransacao.conectar([&](bool gravada) { ouvidos << gravada; });
    sistema.AbrirConexao(QStringLiteral("Dono"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ouvidos.clear();
        sistema.IniciarTransacao(QStringLiteral("Dono"));
        {
            TransacaoAberta dentro(sistema, QStringLiteral("Dentro"));
            executar(QLatin1String(c.escrita));
            dentro.gravar();
        }
        { TransacaoAberta cancelada(sistema, QStringLiteral("Dentro")); }
        EXPECT_TRUE(ouvidos.isEmpty());
        if (c.fim == Caso::Grava)
            sistema.GravarTransacao(QStringLiteral("Dono"));
        else if (c.fim == Caso::Cancela)
            sistema.CancelarTransacao(QStringLiteral("Dono"));
        else
            EXPECT_NE(erroDe([&] { sistema.GravarTransacao(QStringLiteral("Dono")); }).numero(), 0);
        EXPECT_EQ(ouvidos, c.ouvidos);
        esperarForaDaTransacao(c.nome);
    }
    sistema.FecharConexao(QStringLiteral("Dono"));
    sistema.EncerrouTransacao.desconectar(ouvinte);
    EXPECT_EQ(linhasVistasDeFora(QStringLiteral("Pai")), 1);
}
