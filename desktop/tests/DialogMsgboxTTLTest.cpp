/*
 * Checks a message box that closes itself after a given number of seconds, without waiting in real
 * time. The tests move a fake clock forward and call the box's timer tick by hand; the box
 * compares the two and hides itself. Setting the seconds shows the box and starts a new count,
 * which begins at the first tick after that call.
 */
#include "DialogMsgboxTTL.h"
#include "RelogioFalso.h"
#include "Timer.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Ticks every half second, as the timer would, until it closes or time runs out.
int segundosAteFechar(DialogMsgboxTTL& caixa, RelogioFalso& relogio)
{
    // Forty half-second steps cap the wait at 20 seconds. The tick comes before the clock moves,
    // so the first one falls at time zero: a box set to 3 closes at step 6, after 3000 ms, and 6 /
    // 2 returns 3.
    for (int meios = 0; meios < 40; ++meios) {
        caixa.tmrFechar()->tick();
        if (!caixa.isVisible())
            return meios / 2;
        relogio.avancar(500);
    }
    return -1;
}

}  // namespace

TEST(DialogMsgboxTTL, FechaDepoisDeNSegundosDoPrimeiroTique)
{
    RelogioFalso relogio;
    DialogMsgboxTTL caixa;
    caixa.setDs_Titulo(QStringLiteral("Aviso"));
    caixa.setDs_Mensagem(QStringLiteral("Abastecimento liberado"));
    // The same box serves all three rounds, so setting the seconds must also bring back a box that
    // has closed.
    for (int n : {1, 3, 5}) {
        caixa.setQt_SegundosTTL(n);
        EXPECT_TRUE(caixa.isVisible());
        relogio.avancar(60000);  // time before the first tick does not count
        EXPECT_EQ(segundosAteFechar(caixa, relogio), n);
    }
    EXPECT_EQ(caixa.windowTitle(), QStringLiteral("Aviso"));
    EXPECT_EQ(caixa.findChild<QLabel*>(QStringLiteral("lblMensagem"))->text(),
              QStringLiteral("Abastecimento liberado"));
}

TEST(DialogMsgboxTTL, ZeroFechaENovaChamadaRecomeca)
{
    RelogioFalso relogio;
    DialogMsgboxTTL caixa;
    caixa.setQt_SegundosTTL(2);
    caixa.tmrFechar()->tick();
    // 1500 of the 2000 ms are used up. If the next call kept the old start, the box would close
    // 500 ms later and the helper would return 0.
    relogio.avancar(1500);
    caixa.setQt_SegundosTTL(2);
    EXPECT_EQ(segundosAteFechar(caixa, relogio), 2) << "a new call counts from its own first tick";

    caixa.setQt_SegundosTTL(10);
    // Zero closes at once and also switches the timer off, with no tick needed.
    caixa.setQt_SegundosTTL(0);
    EXPECT_FALSE(caixa.isVisible());
    EXPECT_FALSE(caixa.tmrFechar()->Enabled());
}

TEST(DialogMsgboxTTL, CresceParaTextoLongo)
{
    DialogMsgboxTTL caixa;
    // The two texts lie on either side of the growth step: 151 characters need a taller box than
    // 150.
    caixa.setDs_Mensagem(QString(150, QLatin1Char('x')));
    const int curta = caixa.height();
    caixa.setDs_Mensagem(QString(151, QLatin1Char('x')));
    EXPECT_GT(caixa.height(), curta);
}
