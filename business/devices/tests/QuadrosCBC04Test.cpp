#include "Data.h"
#include "Erro.h"
#include "ErroLancado.h"
#include "QuadrosCBC04.h"

#include <gtest/gtest.h>

namespace {

Currency milesimos(int64_t n)
{
    return Currency::deUnidades(n * 10);
}

TEST(QuadrosCBC04, QuadrosExatosDosPedidos)
{
    struct Caso {
        QString quadro;
        const char* esperado;
    };
    const QString bico = QStringLiteral("05");
    const Caso casos[] = {
        {QuadrosCBC04::comandoBico(bico, QLatin1Char('A')), "(&M05A19)"},
        {QuadrosCBC04::comandoBico(bico, QLatin1Char('L')), "(&M05L24)"},
        {QuadrosCBC04::comandoBico(bico, QLatin1Char('B')), "(&M05B1A)"},
        {QuadrosCBC04::comandoBico(bico, QLatin1Char('S')), "(&M05S2B)"},
        {QuadrosCBC04::comandoBico(QStringLiteral("05XYZ"), QLatin1Char('S')), "(&M05S2B)"},
        {QuadrosCBC04::encerrante(bico), "(&T05L2B)"},
        {QuadrosCBC04::preco(bico, milesimos(2499)), "(&U0500249918)"},
        {QuadrosCBC04::preset(bico, Currency::deInteiro(50)), "(&P0500500000)"},
        {QuadrosCBC04::registroPorNumero(123), "(&LR01238A)"},
        {QuadrosCBC04::registroPorNumero(7), "(&LR00078B)"},
        {QuadrosCBC04::registroPorNumero(1000), "(&LR100085)"},
        {QuadrosCBC04::relogio(Data::civil(QDate(2026, 3, 7), QTime(9, 5, 59))), "(&H070905)"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.quadro, QLatin1String(c.esperado));
}

// Half a cent, and half a thousandth, go to the even neighbour.
TEST(QuadrosCBC04, ValoresArredondadosAoParEQuadrosQueCrescem)
{
    EXPECT_EQ(QuadrosCBC04::preset(QStringLiteral("05"), Currency::deUnidades(100050)).mid(5, 6),
              QStringLiteral("001000"));
    EXPECT_EQ(QuadrosCBC04::preset(QStringLiteral("05"), Currency::deUnidades(100150)).mid(5, 6),
              QStringLiteral("001002"));
    EXPECT_EQ(QuadrosCBC04::preset(QStringLiteral("05"), Currency()).mid(5, 6), QStringLiteral("000000"));
    EXPECT_EQ(QuadrosCBC04::preco(QStringLiteral("05"), Currency::deUnidades(24995)).mid(7, 4),
              QStringLiteral("2500"));
    // Ten or more: one digit more, the check value still over ten characters.
    const QString preco = QuadrosCBC04::preco(QStringLiteral("05"), milesimos(12345));
    EXPECT_EQ(preco.size(), 15);
    EXPECT_EQ(preco.mid(12, 2), QuadrosCBC04::calcularCheck(preco, 2, 10));
    EXPECT_EQ(QuadrosCBC04::preset(QStringLiteral("05"), Currency::deInteiro(10000)).size(), 15);
}

TEST(QuadrosCBC04, CheckEmMaiusculasComZeroAEsquerda)
{
    // The euro sign is 0x80 in the code page: twice is 256.
    EXPECT_EQ(QuadrosCBC04::calcularCheck(QStringLiteral("x\u20AC\u20AC"), 2, 2), QStringLiteral("00"));
    EXPECT_EQ(QuadrosCBC04::calcularCheck(QStringLiteral("\x0A"), 1, 1), QStringLiteral("0A"));
    EXPECT_EQ(QuadrosCBC04::calcularCheck(QStringLiteral("\u00FF"), 1, 1), QStringLiteral("FF"));
}

TEST(QuadrosCBC04, EnderecoDeUmCaractereFalhaNoCheck)
{
    for (const auto& montar : std::initializer_list<std::function<QString()>>{
             [] { return QuadrosCBC04::encerrante(QStringLiteral("5")); },
             [] { return QuadrosCBC04::comandoBico(QStringLiteral("5"), QLatin1Char('A')); },
             [] { return QuadrosCBC04::preco(QStringLiteral("5"), Currency::deInteiro(2)); },
             [] { return QuadrosCBC04::preset(QStringLiteral("5"), Currency::deInteiro(2)); }})
        EXPECT_EQ(teste::erroDe(montar).numero(), ErroNumero::ArgumentoInvalido);
}

}  // namespace
