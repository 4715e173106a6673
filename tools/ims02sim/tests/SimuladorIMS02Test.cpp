/*
 * Drives the simulated box directly with protocol frames, with no serial port or database. The
 * cases follow one box through a sequence, so each expectation depends on the records, pump marks
 * and frames that came before it.
 */
#include "Data.h"
#include "SimuladorIMS02.h"

#include <gtest/gtest.h>

namespace {

using Falha = CaixaSimulada::Falha;

// Joins the pieces of a reply with "|" so that a split or delayed reply shows its boundaries. "-"
// means no piece at all, which differs from a single empty piece.
QByteArray enviar(SimuladorIMS02& caixa, const char* quadro)
{
    const QList<QByteArray> pedacos = caixa.receber(quadro);
    return pedacos.isEmpty() ? QByteArray("-") : pedacos.join('|');
}

// Pump 5, 12.34 litres in 120 s, ending on day 28 at 23:59. The check value
// by hand: 00 00 00 00 12 34 00 00 00 00 78 05 28 23 59 = 0x167, less 256.
TEST(SimuladorIMS02, RegistrosComOPonteiroQueSoOIncrementoMove)
{
    SimuladorIMS02 caixa;
    EXPECT_EQ(enviar(caixa, "(&A)"), "(0)");
    EXPECT_EQ(caixa.abastecer(5, 1234, Data::civil(QDate(2026, 2, 28), QTime(23, 59)), 120), 0);
    EXPECT_EQ(caixa.abastecer(15, 1, Data::civil(QDate(2026, 3, 1), QTime(0, 5)), 1), 1);
    const QByteArray primeiro = "(00000000123400000000780528235967)";
    EXPECT_EQ(enviar(caixa, "(&A)"), primeiro);
    EXPECT_EQ(enviar(caixa, "(&A)"), primeiro);
    EXPECT_EQ(enviar(caixa, "(&I)"), "(I)");
    EXPECT_EQ(caixa.ponteiro(), 1);
    EXPECT_EQ(enviar(caixa, "(&LR000000)"), primeiro);
    // The first 26 characters end at the first digit of the day; pump 15 appears as 0F.
    EXPECT_EQ(enviar(caixa, "(&LR000101)").left(26), "(00000000000100000000010F0");
    EXPECT_EQ(enviar(caixa, "(&LR000102)"), "-");  // a wrong check value goes unanswered
    EXPECT_EQ(enviar(caixa, "(&LR999"), "-");      // the rest of the frame is still to come
    // Completes the frame begun above. "&LR9999" sums 99 and a lone 9 to A2, so the check passes
    // and the empty slot answers "(0)".
    EXPECT_EQ(enviar(caixa, "9A2)"), "(0)");
    enviar(caixa, "(&I)");
    enviar(caixa, "(&I)");
    EXPECT_EQ(caixa.ponteiro(), 2);  // no record there: the pointer stays
}

TEST(SimuladorIMS02, StatusRelogioEFalhas)
{
    SimuladorIMS02 caixa;
    EXPECT_EQ(enviar(caixa, "(&S)"), "(000000)");
    for (const int bomba : {1, 2, 4, 6})
        caixa.setAbastecendo(bomba, true);
    EXPECT_EQ(enviar(caixa, "(&S)"), "(130200)");
    caixa.setAbastecendo(3, true);
    caixa.setAbastecendo(2, false);
    EXPECT_EQ(enviar(caixa, "(&S)"), "(030300)");
    EXPECT_EQ(enviar(caixa, "(&H070905)"), "(H0)");
    EXPECT_EQ(caixa.relogio(), QStringLiteral("070905"));

    struct Caso {
        Falha falha;
        const char* pedacos;
    };
    // Every fault acts on the same status reply, "(030300)", so the differences come from the
    // fault alone: the wrong check, for one, turns the last digit into 1.
    const Caso casos[] = {
        {Falha::Silencio, "-"},
        {Falha::Atraso, "||(030300)"},
        {Falha::Partida, "(030|300)"},
        {Falha::CheckErrado, "(030301)"},
        {Falha::Lixo, "\x01#@!garbage"},
        {Falha::RespostaDeErro, "(E)"},
    };
    for (const Caso& c : casos) {
        caixa.injetar(c.falha);
        EXPECT_EQ(enviar(caixa, "(&S)"), c.pedacos) << c.pedacos;
    }
    // Four frames before the loop and six within it: a frame that got silence or garbage is logged
    // too.
    EXPECT_EQ(caixa.diario().size(), 10);
}

TEST(SimuladorIMS02, NomesDasFalhasDoControle)
{
    EXPECT_EQ(CaixaSimulada::falhaDeNome(QStringLiteral("check")), Falha::CheckErrado);
    EXPECT_EQ(CaixaSimulada::falhaDeNome(QStringLiteral("partida")), Falha::Partida);
    // Fault names are matched case-sensitively, and an unknown one gives no fault.
    EXPECT_FALSE(CaixaSimulada::falhaDeNome(QStringLiteral("CHECK")));
}

}  // namespace
