/*
 * Checks how two kinds of console reply become pairs of nozzle code and state letter. A pump has
 * four nozzle codes, 0x40 apart, so one pump letter gives four updates, and one listed nozzle
 * gives updates for its three siblings. doStatus also takes the previous reply and reports only
 * what differs from it.
 */
#include "StatusBombasCBC04.h"

#include <gtest/gtest.h>

namespace {

using Atualizacoes = StatusBombasCBC04::Atualizacoes;

// A 51-character pump-state reply: the letters of pump codes 0x04 to 0x23.
QString status(const QString& letras)
{
    return QLatin1Char('(') + QStringLiteral("X") + letras + QString(16, QLatin1Char('0')) + QLatin1Char(')');
}

TEST(StatusBombasCBC04, PrimeiraLeituraDa128NaOrdemEARepetidaNenhuma)
{
    const QString resposta = status(QString(32, QLatin1Char('L')));
    ASSERT_EQ(resposta.size(), 51);
    // With no previous reply everything counts as changed: 32 pumps * 4 codes = 128, ordered by
    // group, so index 32 starts again at 0x04 + 0x40 = 0x44.
    const Atualizacoes todas = StatusBombasCBC04::doStatus(resposta, {});
    ASSERT_EQ(todas.size(), 128);
    EXPECT_EQ(todas.first(), std::make_pair(QStringLiteral("04"), QStringLiteral("L")));
    EXPECT_EQ(todas.at(31).first, QStringLiteral("23"));
    EXPECT_EQ(todas.at(32).first, QStringLiteral("44"));
    EXPECT_EQ(todas.at(64).first, QStringLiteral("84"));
    EXPECT_EQ(todas.at(96).first, QStringLiteral("C4"));
    EXPECT_EQ(todas.last().first, QStringLiteral("E3"));
    EXPECT_TRUE(StatusBombasCBC04::doStatus(resposta, resposta).isEmpty());

    QString mudou = resposta;
    mudou[3] = QLatin1Char('A');  // position 4: pump code 0x05
    EXPECT_EQ(StatusBombasCBC04::doStatus(mudou, resposta),
              (Atualizacoes{{"05", "A"}, {"45", "A"}, {"85", "A"}, {"C5", "A"}}));
}

TEST(StatusBombasCBC04, BicoListadoBloqueiaOsOutrosTresDaBomba)
{
    struct Caso {
        const char* resposta;
        Atualizacoes esperado;
    };
    // Code 45 belongs to pump 05, so 05, 85 and C5 are blocked and 45 is left out. Codes 24 and 00
    // lie outside pumps 04 to 23 and give nothing. Entries are eight characters apart, and a last
    // one cut short still counts.
    const Caso casos[] = {
        {"(45xxxxxx)", {{"05", "B"}, {"85", "B"}, {"C5", "B"}}},
        {"(04xxxxxx)", {{"44", "B"}, {"84", "B"}, {"C4", "B"}}},
        {"(E3xxxxxx)", {{"23", "B"}, {"63", "B"}, {"A3", "B"}}},
        {"(20xxxxxx)", {{"60", "B"}, {"A0", "B"}, {"E0", "B"}}},
        {"(24xxxxxx)", {}},
        {"(00xxxxxx)", {}},
        {"(0)", {}},
        {"", {}},
        {"(45xxxxxx06xx)", {{"05", "B"}, {"85", "B"}, {"C5", "B"}, {"46", "B"}, {"86", "B"}, {"C6", "B"}}},
        {"(4Gxxxxxx)", {{"44", "B"}, {"84", "B"}, {"C4", "B"}}},  // the number ends at the "G"
    };
    for (const Caso& c : casos)
        EXPECT_EQ(StatusBombasCBC04::dosBicosListados(QLatin1String(c.resposta)), c.esperado) << c.resposta;
}

}  // namespace
