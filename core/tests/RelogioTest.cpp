#include "Data.h"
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
