#include "ConexaoDeTeste.h"
#include "ErroLancado.h"
#include "PgBouncerTemporario.h"
#include "ReservaPostgreSQL.h"
#include "SistemaNoBancoDeTeste.h"

#include <QElapsedTimer>
#include <cstdio>

using teste::erroDe;

// The program's shared connection pointed at a pgbouncer of the guide's,
// its pool of one server session held by another program's connection.
class PoolCheio : public teste::SistemaNoBancoDeTeste {
protected:
    void SetUp() override
    {
        if (!teste::emPostgreSQL())
            GTEST_SKIP() << "an SQLite file has no pooler";
        if (!teste::PgBouncerTemporario::instalado())
            GTEST_SKIP() << "sem o programa pgbouncer instalado";
        SistemaNoBancoDeTeste::SetUp();
        if (IsSkipped())
            return;
        db::ReservaPostgreSQL::esvaziar();
        pooler.definir(QStringLiteral("default_pool_size"), QStringLiteral("1"));
        ASSERT_TRUE(pooler.iniciar(banco.servidor(), banco.usuario(), banco.senha())) << pooler.relato().toStdString();
        sistema.ServidorBd = pooler.servidor();
        outroPrograma.setConnectionString(sistema.StringConexao());
        outroPrograma.Open();
    }
    void TearDown() override
    {
        if (outroPrograma.State() != db::adStateClosed)
            outroPrograma.fecharDeVez();
        if (aberta())
            sistema.ConnectionDb().fecharDeVez();
        db::ReservaPostgreSQL::esvaziar();
    }

    teste::PgBouncerTemporario pooler;
    db::Connection outroPrograma;
};

// The pooler takes the login and keeps it waiting for a server session: the
// open gives up at the connection's time-out, once, not again as for a
// passing failure, and says why in the pool's words; nothing is left open
// or owned. Once the other program lets its session go, the same call opens.
TEST_F(PoolCheio, AbrirConexaoEsperaOTempoDeConexaoUmaSoVez)
{
    const int prazo = sistema.ConnectionDb().ConnectionTimeout();
    ASSERT_EQ(prazo, 15);
    QElapsedTimer espera;
    espera.start();
    const Erro e = erroDe([&] { sistema.AbrirConexao(QStringLiteral("Tela.Gravar")); });
    const qint64 ms = espera.elapsed();
    std::printf("[ pool cheio ] a abertura esperou %lld ms\n", static_cast<long long>(ms));
    EXPECT_GE(ms, prazo * 1000);
    // The cut, its words and what a loaded machine adds; a second wait
    // would pass it by the whole time-out.
    EXPECT_LT(ms, prazo * 1000 + 3000);
    EXPECT_EQ(e.numero(), ErroNumero::FalhaGenerica);
    EXPECT_TRUE(e.descricao().contains(QStringLiteral("nenhuma sessão do servidor lhe respondeu em 15 s")))
        << e.descricao().toStdString();
    EXPECT_TRUE(e.descricao().contains(QStringLiteral("(default_pool_size)"))) << e.descricao().toStdString();
    EXPECT_FALSE(aberta());
    EXPECT_TRUE(sistema.Nm_MetodoAbriuConexao.isEmpty());
    EXPECT_EQ(conexao->aberturas, 0);
    EXPECT_TRUE(eventos.isEmpty());

    outroPrograma.fecharDeVez();
    EXPECT_TRUE(sistema.AbrirConexao(QStringLiteral("Tela.Gravar")));
    EXPECT_EQ(conexao->aberturas, 1);
    EXPECT_EQ(eventos, (QStringList{"Tela.Gravar|Tela.Gravar"}));
}
