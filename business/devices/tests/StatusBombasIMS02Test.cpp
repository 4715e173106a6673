/*
 * Checks how a pump-state reply becomes a string of 15 letters, one per pump, and how two such
 * strings are compared to report only the pumps that changed. The output of letras is the input of
 * mudancas, with the newer string first.
 */
#include "StatusBombasIMS02.h"

#include <gtest/gtest.h>

namespace {

TEST(StatusBombasIMS02, PosicoesDoisTresECincoMarcamAsBombasUmASeis)
{
    struct Caso {
        const char* resposta;
        const char* letras;
    };
    // In (130200), position 2 marks pump 6, position 3 marks 1 and 2, and position 5 marks 4. A
    // digit 3 marks both pumps of its position; 9 marks none, so the digit is not read bit by bit.
    const Caso casos[] = {
        {"(130200)", "AALALALLLLLLLLL"},  // pumps 1, 2, 4 and 6
        {"(000000)", "LLLLLLLLLLLLLLL"},
        {"(330300)", "AAAAAALLLLLLLLL"},
        {"(210100)", "ALALALLLLLLLLLL"},  // pumps 5, 1 and 3
        {"(443922)", "LLLLLLLLLLLLLLL"},  // positions 4, 6 and 7 unread; 4 and 9 mark none
        {"(X1?1zz)", "ALALLLLLLLLLLLL"},  // pumps 1 and 3
    };
    for (const Caso& c : casos)
        EXPECT_EQ(StatusBombasIMS02::letras(QString::fromLatin1(c.resposta)), QLatin1String(c.letras)) << c.resposta;
}

TEST(StatusBombasIMS02, SoAsBombasCujaLetraMudou)
{
    using A = StatusBombasIMS02::Atualizacoes;
    const QString primeiro = StatusBombasIMS02::letras(QStringLiteral("(130200)"));
    const A todas = StatusBombasIMS02::mudancas(primeiro, {});
    ASSERT_EQ(todas.size(), 15);
    EXPECT_EQ(todas.first(), (std::pair<QString, QString>{"01", "A"}));
    // Pump numbers are two hexadecimal digits, so index 9, the tenth pump, is 0A.
    EXPECT_EQ(todas[9], (std::pair<QString, QString>{"0A", "L"}));
    EXPECT_EQ(todas.last(), (std::pair<QString, QString>{"0F", "L"}));

    EXPECT_TRUE(StatusBombasIMS02::mudancas(primeiro, primeiro).isEmpty());
    // Position 5 goes from 2 to 3, which adds pump 3; pump 4 was already marked and is not
    // reported again.
    const QString segundo = StatusBombasIMS02::letras(QStringLiteral("(130300)"));
    EXPECT_EQ(StatusBombasIMS02::mudancas(segundo, primeiro), (A{{"03", "A"}}));
}

}  // namespace
