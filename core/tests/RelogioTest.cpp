#include "Data.h"
#include "Erro.h"
#include "RelogioFalso.h"

#include <gtest/gtest.h>

TEST(Relogio, SemRelogioInstaladoEhOdaMaquina)
{
    const QDateTime antes = Data::civil(QDateTime::currentDateTime());
    const QDateTime agora = Relogio::atual().agora();
    EXPECT_LE(antes, agora);
    EXPECT_LE(agora, Data::civil(QDateTime::currentDateTime()));
    EXPECT_EQ(agora.timeSpec(), Qt::UTC) << "a civil reading, never a local instant";
}

TEST(Relogio, FalsoValeEnquantoViveEAvancaSoNoSono)
{
    const QDateTime inicio = Data::civil(QDate(2024, 2, 29), QTime(23, 59, 59, 900));
    {
        RelogioFalso relogio(inicio);
        EXPECT_EQ(&Relogio::atual(), &relogio);
        EXPECT_EQ(Relogio::atual().agora(), inicio);
        EXPECT_EQ(Relogio::atual().agora(), inicio);
        EXPECT_EQ(Relogio::atual().agoraEmSegundos(), Data::civil(QDate(2024, 2, 29), QTime(23, 59, 59)));
        Relogio::atual().dormir(100);
        Relogio::atual().dormir(15000);
        EXPECT_EQ(relogio.agora(), Data::civil(QDate(2024, 3, 1), QTime(0, 0, 15)));
        EXPECT_EQ(relogio.sonos(), (std::vector<int>{100, 15000}));
        {
            RelogioFalso interno;
            EXPECT_EQ(&Relogio::atual(), &interno);
        }
        EXPECT_EQ(&Relogio::atual(), &relogio);
    }
    EXPECT_EQ(dynamic_cast<RelogioFalso*>(&Relogio::atual()), nullptr);
}

TEST(Relogio, CederDaVezAoRestoDoPrograma)
{
    RelogioFalso relogio;
    int respostas = 0;
    relogio.aoCeder = [&] {
        ++respostas;
        relogio.avancar(500);
    };
    const QDateTime limite = relogio.agora().addSecs(2);
    while (Relogio::atual().agora() < limite)
        Relogio::atual().cederInterface();
    EXPECT_EQ(respostas, 4);
    EXPECT_EQ(relogio.vezesQueCedeu(), 4);
    EXPECT_TRUE(relogio.sonos().empty());
}

// The machine a test build runs on keeps its clock: setting it is refused as
// a system refuses a user without the right. The moment asked is the current
// second, so that a build that did reach the system would move the shared
// machine's clock by less than a second.
TEST(Relogio, DaMaquinaNaConstrucaoDeTesteRecusaSerAcertado)
{
    Relogio& maquina = Relogio::atual();
    ASSERT_EQ(dynamic_cast<RelogioFalso*>(&maquina), nullptr);
    try {
        maquina.acertarComputador(maquina.agoraEmSegundos());
        ADD_FAILURE() << "o relógio da máquina foi acertado";
    } catch (const Erro& e) {
        EXPECT_EQ(e.numero(), ErroNumero::PermissaoNegada);
    }
}
