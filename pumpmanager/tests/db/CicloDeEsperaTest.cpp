#include "CicloNoBanco.h"

namespace {

using Espera = CicloNoBanco;

// The idle work keeps the box clock and the lost-dispensing check on their
// schedules: the first pass sets the clock for the day and again for the
// hour and runs the check; later passes set it each 60 minutes and at each
// new day, and check when the settings' 5 minutes have passed.
TEST_F(Espera, RelogioDaCaixaEConferenciaNosSeusPrazos)
{
    struct Passo {
        QDateTime quando;
        int acertosDoRelogio;  // clock frames the box has heard so far
        bool conferiu;
    };
    const Passo passos[] = {
        {quando(10, 0), 2, true},
        {quando(10, 4), 2, false},
        {quando(10, 6), 2, true},
        {quando(10, 30), 2, true},
        {quando(11, 0), 3, true},
        {quando(11, 2), 3, false},
        {Data::civil(QDate(2026, 12, 17), QTime(0, 0, 30)), 4, true},
    };
    ligar();
    for (const Passo& passo : passos) {
        SCOPED_TRACE(passo.quando.toString().toStdString());
        relogio.definir(passo.quando);
        const QString conferenciaAntes = painel.eventos[3];
        ciclo->TimerAutomacao_Timer();
        EXPECT_EQ(vezesNoDiario(QStringLiteral("(&H")), passo.acertosDoRelogio);
        EXPECT_EQ(painel.eventos[3] != conferenciaAntes, passo.conferiu) << painel.eventos[3].toStdString();
        EXPECT_EQ(ciclo->Texto(CaixaDeLeitura::Qt_TentativaLeituraProximo), QStringLiteral("1"));
        EXPECT_TRUE(painel.timer);
    }
    EXPECT_TRUE(painel.andamentos.contains(QStringLiteral("Conferindo (primeira)")));
    EXPECT_TRUE(painel.andamentos.contains(QStringLiteral("Conferindo após 6 minuto(s)")));
    EXPECT_TRUE(painel.log.isEmpty()) << painel.log.join(u'\n').toStdString();
}

// A box that does not answer raises no event: the next-record tries grow by
// one per tick and no idle work runs.
TEST_F(Espera, CaixaMudaSoContaTentativas)
{
    ligar();
    caixa.injetar(SimuladorCBC04::Falha::Silencio, 3);
    for (int tique = 1; tique <= 3; ++tique) {
        ciclo->TimerAutomacao_Timer();
        EXPECT_EQ(ciclo->Texto(CaixaDeLeitura::Qt_TentativaLeituraProximo), QString::number(tique));
    }
    EXPECT_EQ(vezesNoDiario(QStringLiteral("(&H")), 0);
    ciclo->TimerAutomacao_Timer();
    EXPECT_EQ(ciclo->Texto(CaixaDeLeitura::Qt_TentativaLeituraProximo), QStringLiteral("1"));
    EXPECT_EQ(vezesNoDiario(QStringLiteral("(&H")), 2);
}

// A stored last execution in the future moves the computer's clock in the
// idle pass, before the box clock is set from it.
TEST_F(Espera, RelogioAtrasadoAcertadoAntesDaCaixa)
{
    ligar();
    RegistroAplicacao::SaveSetting(QStringLiteral("Hidrax"), QStringLiteral("Execucao"),
                                   QStringLiteral("UltimaExecucao"), QStringLiteral("16/12/2026 12:00:00"));
    ciclo->TimerAutomacao_Timer();
    EXPECT_GE(relogio.agora(), quando(12, 0));
    EXPECT_TRUE(caixa.relogio().startsWith(QStringLiteral("1612"))) << caixa.relogio().toStdString();
}

}  // namespace
