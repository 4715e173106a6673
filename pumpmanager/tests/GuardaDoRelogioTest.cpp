/*
 * Checks on a false clock how the cycle stamps its last execution and keeps the computer's clock
 * from running behind that stamp. The parameterised cases go through one load each, starting from
 * an absent, later, earlier or unreadable stored text. The other two tests follow repeated calls:
 * one counts the writes that reach the disk, the other has the clock refuse to be set. All of them
 * read the result from the stored setting or the log file and from the recording panel.
 */
#include "PainelGravado.h"

#include "BOSistema.h"
#include "CicloAutomacao.h"
#include "ConteudoDeArquivo.h"
#include "Data.h"
#include "GravacaoAtomica.h"
#include "PastaDeProgramaTemporaria.h"
#include "RegistroAplicacao.h"
#include "RelogioFalso.h"

#include <QScopeGuard>
#include <gtest/gtest.h>

namespace {

// The cycle is built with this same name, so the tests and the cycle work on one stored entry.
const QString programa = QStringLiteral("Hidrax");

QString guardado()
{
    return RegistroAplicacao::GetSetting(programa, QStringLiteral("Execucao"), QStringLiteral("UltimaExecucao"));
}

// The window's load: the last execution stored, then the clock checked
// against it.
struct Guarda {
    const char* nome;
    const char* antes;  // the stored text; nullptr: none
    QDateTime relogioDepois;
    const char* depois;
    const char* erroNoLog;  // the start of the log box line; nullptr: none
};

class GuardaDoRelogio : public ::testing::TestWithParam<Guarda> {
protected:
    // Members are built in this order, so the folder and the false clock are in place, and the
    // system and panel exist, before the cycle that is given them.
    teste::PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio{Data::civil(QDate(2026, 12, 16), QTime(10, 0))};
    BOSistema sistema;
    PainelGravado painel;
    CicloAutomacao ciclo{sistema, painel, programa, QStringLiteral("Vexo Hidrax")};
};

TEST_P(GuardaDoRelogio, NaCargaORelogioNaoFicaAtras)
{
    const Guarda& caso = GetParam();
    if (caso.antes)
        RegistroAplicacao::SaveSetting(programa, QStringLiteral("Execucao"), QStringLiteral("UltimaExecucao"),
                                       QLatin1String(caso.antes));
    // This runs while the clock still reads 10:00, yet in "futura" the stored 11:30:15 has to
    // survive it: the check below must still find the later time and move the clock there.
    EXPECT_TRUE(ciclo.SetUltimaExecucao());
    ciclo.VerificarSeRelogioFoiAtrasado();
    EXPECT_EQ(relogio.agora(), caso.relogioDepois);
    EXPECT_EQ(guardado(), QLatin1String(caso.depois));
    if (caso.erroNoLog) {
        // Stops the test here on an empty log, since front() on an empty list is undefined.
        ASSERT_FALSE(painel.log.isEmpty());
        EXPECT_TRUE(painel.log.front().startsWith(QLatin1String(caso.erroNoLog))) << painel.log.front().toStdString();
    } else {
        EXPECT_TRUE(painel.log.isEmpty()) << painel.log.join(u'\n').toStdString();
    }
}

// "outroDia" is 32 days ahead and the clock still follows it, so the correction is not limited to
// the same day. "passada" and "ilegivel" leave the clock alone and end with its 10:00:00 stored;
// just the unreadable text is reported.
INSTANTIATE_TEST_SUITE_P(
    UltimaExecucao, GuardaDoRelogio,
    ::testing::Values(
        Guarda{"nenhuma", nullptr, Data::civil(QDate(2026, 12, 16), QTime(10, 0)), "16/12/2026 10:00:00", nullptr},
        Guarda{"futura", "16/12/2026 11:30:15", Data::civil(QDate(2026, 12, 16), QTime(11, 30, 15)),
               "16/12/2026 11:30:15", nullptr},
        Guarda{"outroDia", "17/01/2027 08:05:00", Data::civil(QDate(2027, 1, 17), QTime(8, 5)), "17/01/2027 08:05:00",
               nullptr},
        Guarda{"passada", "15/12/2026 23:59:59", Data::civil(QDate(2026, 12, 16), QTime(10, 0)),
               "16/12/2026 10:00:00", nullptr},
        Guarda{"ilegivel", "amanhã", Data::civil(QDate(2026, 12, 16), QTime(10, 0)), "16/12/2026 10:00:00", "13-"}),
    [](const auto& info) { return std::string(info.param.nome); });

// Ticks ten a second (the timer's designed interval): the stamp reaches the
// disk once a second, and again within it when another hand put an earlier
// one there.
TEST(GuardaDoRelogioNoMesmoSegundo, GravaOCarimboUmaVezPorSegundo)
{
    teste::PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio{Data::civil(QDate(2026, 12, 16), QTime(10, 0))};
    BOSistema sistema;
    PainelGravado painel;
    CicloAutomacao ciclo{sistema, painel, programa, QStringLiteral("Vexo Hidrax")};
    int gravacoes = 0;
    // Runs before the rename of an atomic write, so it counts every such write, the test's own
    // SaveSetting included; returning true lets the write go on.
    GravacaoAtomica::definirGanchoAntesDeRenomear([&](const QString&) {
        ++gravacoes;
        return true;
    });
    // The hook outlives this scope and refers to a local counter, so it is removed on any way out,
    // before the counter is destroyed.
    const auto fim = qScopeGuard([] { GravacaoAtomica::definirGanchoAntesDeRenomear({}); });
    struct Tique {
        qint64 depoisDeMs;
        const char* deOutraMao;  // stored before the tick; nullptr: none
        // Running total since the start of the test, not the writes of this tick.
        int gravacoes;
        const char* guardado;
    };
    // At 0 ms the first stamp makes 1 write; at 100 ms the second is the same, so still 1. At 200
    // ms the foreign 09:00:00 is write 2 and its replacement write 3. At 1100 ms the clock reads
    // 10:00:01, which makes 4.
    for (const Tique& t : {Tique{0, nullptr, 1, "16/12/2026 10:00:00"}, Tique{100, nullptr, 1, "16/12/2026 10:00:00"},
                           Tique{100, "16/12/2026 09:00:00", 3, "16/12/2026 10:00:00"},
                           Tique{900, nullptr, 4, "16/12/2026 10:00:01"}}) {
        relogio.avancar(t.depoisDeMs);
        if (t.deOutraMao)
            RegistroAplicacao::SaveSetting(programa, QStringLiteral("Execucao"), QStringLiteral("UltimaExecucao"),
                                           QLatin1String(t.deOutraMao));
        EXPECT_TRUE(ciclo.SetUltimaExecucao());
        EXPECT_EQ(gravacoes, t.gravacoes) << t.depoisDeMs;
        EXPECT_EQ(guardado(), QLatin1String(t.guardado));
    }
    EXPECT_TRUE(painel.log.isEmpty()) << painel.log.join(u'\n').toStdString();
}

// A system that refuses to set the clock stops nothing: the operator is told
// once, in the log box and the general error log, what to do; later checks
// say nothing more.
TEST(GuardaDoRelogioRecusada, AvisaUmaVezESegue)
{
    teste::PastaDeProgramaTemporaria pasta;
    RelogioFalso relogio{Data::civil(QDate(2026, 12, 16), QTime(10, 0))};
    relogio.recusarAcerto = true;
    BOSistema sistema;
    PainelGravado painel;
    CicloAutomacao ciclo{sistema, painel, programa, QStringLiteral("Vexo Hidrax")};
    // SetUltimaExecucao is not called in this test, so the stamp stays ahead of the clock at all
    // three checks.
    RegistroAplicacao::SaveSetting(programa, QStringLiteral("Execucao"), QStringLiteral("UltimaExecucao"),
                                   QStringLiteral("16/12/2026 11:00:00"));
    for (int vez = 0; vez < 3; ++vez) {
        EXPECT_NO_THROW(ciclo.VerificarSeRelogioFoiAtrasado());
        relogio.avancar(1000);
    }
    // Three advances of one second and nothing else: no check moved the clock.
    EXPECT_EQ(relogio.agora(), Data::civil(QDate(2026, 12, 16), QTime(10, 0, 3)));
    ASSERT_EQ(painel.log.size(), 1) << painel.log.join(u'\n').toStdString();
    EXPECT_TRUE(painel.log.front().startsWith(QStringLiteral("70-O RELÓGIO DO COMPUTADOR"))) << painel.log.front().toStdString();
    const QString registro = QString::fromLatin1(teste::conteudo(ciclo.Log().ArquivoDoDia(GravadorDeLogDoGerenciador::sufixoErros)));
    // The label appears once per entry, so its count is the number of entries.
    EXPECT_EQ(registro.count(QStringLiteral("Data....:")), 1) << registro.toStdString();
    EXPECT_TRUE(registro.contains(QStringLiteral("(16/12/2026 11:00:00)"))) << registro.toStdString();
    EXPECT_TRUE(registro.contains(QStringLiteral("acerte a data e a hora do computador"))) << registro.toStdString();
}

}  // namespace
