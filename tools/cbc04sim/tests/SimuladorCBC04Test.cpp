/*
 * Runs the CBC04 driver against the simulated box in one process and checks both sides: what a
 * call returns or throws, and what the box holds or has journalled afterwards. The fixture's line
 * passes the bytes the driver writes to the box's receber and hands its return value back as the
 * answer. A fault is injected just before the call meant to meet it and is used up by one request.
 * The clock is fixed, so frames that carry a time can be compared literally.
 */
#include "BOAutomacaoCBC04.h"
#include "BOBomba.h"
#include "BOSistema.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "LinhaRoteirizada.h"
#include "RelogioFalso.h"
#include "SimuladorCBC04.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Falha = SimuladorCBC04::Falha;

// The driver talking to the simulated box through an in-memory line.
class SimuladorNaMemoria : public ::testing::Test {
protected:
    SimuladorNaMemoria()
    {
        auto l = std::make_unique<LinhaRoteirizada>();
        l->aoEscrever = [this](const QByteArray& bytes) { return caixa.receber(bytes); };
        driver = std::make_unique<BOAutomacaoCBC04>(std::move(l));
        driver->setObBOSistema(&sistema);
        bico.ObVO().setDe_EnderecoLogicoBico(QStringLiteral("05"));
    }

    // Declared first, so the fixed time is in place before the box and the driver are built. The
    // box is declared ahead of the driver for a like reason: the line's callback refers to it, and
    // members are destroyed in reverse order.
    RelogioFalso relogio{Data::civil(QDate(2026, 12, 16), QTime(14, 0))};
    SimuladorCBC04 caixa;
    BOSistema sistema;
    BOBomba bico;
    std::unique_ptr<BOAutomacaoCBC04> driver;
};

TEST_F(SimuladorNaMemoria, ComandosAceitosMudamACaixa)
{
    // Currency counts ten-thousandths and the box thousandths, so 61990 arrives as 6199. In the
    // journal below, the price, preset and block frames end in the low byte of the sum of their
    // characters from "&" on: "&M05B" is 38+77+48+53+66 = 282 = 0x11A, hence "1A". The clock frame
    // carries no such value.
    EXPECT_TRUE(driver->AlterarPrecoBomba(QStringLiteral("05"), Currency::deUnidades(61990)));
    EXPECT_EQ(caixa.precoEmMilesimos(QStringLiteral("05")), 6199);
    EXPECT_TRUE(driver->AutorizarBicoAbastecerComValor(QStringLiteral("05"), Currency::deInteiro(50)));
    EXPECT_EQ(caixa.presetEmCentavos(QStringLiteral("05")), 5000);
    EXPECT_TRUE(driver->BloquearBico(QStringLiteral("05")));
    EXPECT_EQ(caixa.bloqueados(), QStringList{"05"});
    EXPECT_TRUE(driver->LiberarBicoAbastecer(QStringLiteral("05")));
    EXPECT_TRUE(caixa.bloqueados().isEmpty());
    driver->AcertarRelogio();
    EXPECT_EQ(caixa.relogio(), QStringLiteral("161400"));
    EXPECT_EQ(caixa.diario(), (QStringList{"(&U0500619919)", "(&P0500500000)", "(&M05B1A)", "(&M05L24)",
                                           "(&H161400)"}));
}

// A box on a state folder, started again, holds what the driver and the
// pumps left in it, as a real box does after a power cut; without a folder
// a new box starts at its first prices.
TEST_F(SimuladorNaMemoria, CaixaComPastaGuardaOEstadoEntrePartidas)
{
    const QTemporaryDir pasta;
    {
        // The subfolder does not exist yet, so the box creates it. The inner block ends this box
        // before the second one is built, which leaves the folder as the sole way for state to
        // pass between them.
        SimuladorCBC04 antes(pasta.filePath(QStringLiteral("cbc04")));
        auto l = std::make_unique<LinhaRoteirizada>();
        l->aoEscrever = [&](const QByteArray& bytes) { return antes.receber(bytes); };
        BOAutomacaoCBC04 outro(std::move(l));
        outro.setObBOSistema(&sistema);
        EXPECT_TRUE(outro.AlterarPrecoBomba(QStringLiteral("05"), Currency::deUnidades(61990)));
        EXPECT_TRUE(outro.AutorizarBicoAbastecerComValor(QStringLiteral("45"), Currency::deInteiro(50)));
        EXPECT_TRUE(outro.BloquearBico(QStringLiteral("85")));
        outro.AcertarRelogio();
        antes.abastecer(QStringLiteral("05"), 23456, relogio.agora());
        antes.abastecer(QStringLiteral("05"), 1000, relogio.agora());
        antes.receber("(&I)");
        antes.setLetra(0x05, QLatin1Char('A'));
    }
    SimuladorCBC04 depois(pasta.filePath(QStringLiteral("cbc04")));
    EXPECT_EQ(depois.precoEmMilesimos(QStringLiteral("05")), 6199);
    EXPECT_EQ(depois.precoEmMilesimos(QStringLiteral("04")), SimuladorCBC04::PrecoInicialEmMilesimos);
    EXPECT_EQ(depois.presetEmCentavos(QStringLiteral("45")), 5000);
    EXPECT_EQ(depois.bloqueados(), QStringList{"85"});
    EXPECT_EQ(depois.relogio(), QStringLiteral("161400"));
    EXPECT_EQ(depois.encerrante(QStringLiteral("05")), 100000 + 23456 + 1000);
    // One "(&I)" moved the pointer from record 0 to 1. That record holds 10.00 litres at 6.199,
    // which is 61.99, so its frame opens with 006199, 001000 and 6199.
    EXPECT_EQ(depois.ponteiro(), 1);
    // The second record where the pointer is, and the next one numbered on.
    EXPECT_TRUE(depois.receber("(&A)").join().startsWith("(00619900100061993A"));
    EXPECT_EQ(depois.abastecer(QStringLiteral("05"), 100, relogio.agora()), 2);
    // The letters start at the third character with pump code 0x04, so "L" is the untouched pump
    // and "A" the letter kept for 0x05.
    EXPECT_EQ(depois.receber("(&S)").join().mid(2, 2), "LA");

    EXPECT_EQ(SimuladorCBC04().precoEmMilesimos(QStringLiteral("05")), SimuladorCBC04::PrecoInicialEmMilesimos);
}

TEST_F(SimuladorNaMemoria, EncerranteDaCaixaEComFalhas)
{
    caixa.abastecer(QStringLiteral("05"), 23456, relogio.agora());
    driver->LerEncerranteBomba(bico);
    EXPECT_DOUBLE_EQ(bico.ObVO().No_UltEncerranteAutomacao, 1234.56);

    struct Caso {
        Falha falha;
        int32_t erro;  // 0: read
    };
    // A reply that is split or late still yields the value. Silence and garbage share one error, a
    // wrong check value and a spoiled digit share another, and the box's own error reply has a
    // third.
    const Caso casos[] = {
        {Falha::Partida, 0},
        {Falha::Atraso, 0},
        {Falha::Silencio, ErroNumero::hr(0x800405E8)},
        {Falha::Lixo, ErroNumero::hr(0x800405E8)},
        {Falha::CheckErrado, ErroNumero::hr(0x80040267)},
        {Falha::DigitoErrado, ErroNumero::hr(0x80040267)},
        {Falha::RespostaDeErro, ErroNumero::hr(0x800405EB)},
    };
    for (const Caso& c : casos) {
        caixa.injetar(c.falha);
        // Cleared on each turn, so a value left by the turn before cannot pass for a fresh
        // reading.
        bico.ObVO().No_UltEncerranteAutomacao = 0.0;
        if (c.erro) {
            EXPECT_EQ(teste::erroDe([&] { driver->LerEncerranteBomba(bico); }).numero(), c.erro);
        } else {
            driver->LerEncerranteBomba(bico);
            EXPECT_DOUBLE_EQ(bico.ObVO().No_UltEncerranteAutomacao, 1234.56);
        }
    }
    // No fault is pending here: "06" is not among the nozzles served from the start and nothing
    // has named it, so the reading ends in an error number of its own.
    EXPECT_EQ(teste::erroDe([&] {
                  bico.ObVO().setDe_EnderecoLogicoBico(QStringLiteral("06"));
                  driver->LerEncerranteBomba(bico);
              }).numero(),
              ErroNumero::hr(0x800405E9));
}

TEST_F(SimuladorNaMemoria, ComandoSemRespostaOuComLixoEhFalso)
{
    for (Falha falha : {Falha::Silencio, Falha::Lixo, Falha::RespostaDeErro}) {
        caixa.injetar(falha);
        EXPECT_FALSE(driver->PararBico(QStringLiteral("05")));
    }
    // The same command succeeds once the injected faults are used up.
    EXPECT_TRUE(driver->PararBico(QStringLiteral("05")));
}

// Lost pointer requests leave the box on the same record, which it hands
// over again; once they reach it again it moves on.
TEST_F(SimuladorNaMemoria, PedidosDePonteiroPerdidos)
{
    caixa.abastecer(QStringLiteral("05"), 50, Data::civil(QDate(2026, 12, 16), QTime(13, 59)));
    caixa.abastecer(QStringLiteral("05"), 70, Data::civil(QDate(2026, 12, 16), QTime(14, 0)));
    caixa.setPerderPedidosDePonteiro(true);
    driver->IncrementarPonteiroAbastecimento();
    driver->IncrementarPonteiroAbastecimento();
    EXPECT_EQ(caixa.ponteiro(), 0);
    // Both frames reached the journal, so the pointer stayed because the box ignored them, not
    // because the driver sent nothing.
    EXPECT_EQ(caixa.diario().filter(QStringLiteral("(&I)")).size(), 2);
    caixa.setPerderPedidosDePonteiro(false);
    driver->IncrementarPonteiroAbastecimento();
    EXPECT_EQ(caixa.ponteiro(), 1);
}

}  // namespace
