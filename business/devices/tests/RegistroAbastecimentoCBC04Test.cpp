#include "Data.h"
#include "QuadrosCBC04.h"
#include "RegistroAbastecimentoCBC04.h"
#include "RegistroCBC04DeTeste.h"

#include <gtest/gtest.h>

namespace {

const QString Exemplo = teste::RegistroCBC04;
const QDateTime Leitura = Data::civil(QDate(2026, 12, 16), QTime(14, 0));

QString com(std::initializer_list<std::pair<int, const char*>> trechos)
{
    return teste::registroCBC04(trechos);
}

QString com(int posicao, const char* trecho)
{
    return teste::registroCBC04({{posicao, trecho}});
}

TEST(RegistroAbastecimentoCBC04, ExemploDecodificado)
{
    EXPECT_EQ(com(2, "0"), Exemplo);  // the example's own check value is right
    const auto r = RegistroAbastecimentoCBC04::decodificar(Exemplo, Leitura);
    ASSERT_TRUE(r.integro);
    EXPECT_EQ(r.Vl_Total, Currency::deInteiro(25));
    EXPECT_DOUBLE_EQ(r.Qt_LitrosAutomacao, 4.17);
    EXPECT_EQ(r.Vl_Preco, Currency::deUnidades(59990));
    EXPECT_EQ(r.Qt_TempoSegundos, 120);
    EXPECT_EQ(r.De_EnderecoLogicoBico, QStringLiteral("05"));
    EXPECT_EQ(r.Dt_Termino, Data::civil(QDate(2026, 12, 16), QTime(13, 45)));
    EXPECT_EQ(r.No_Contador, 234);
    EXPECT_DOUBLE_EQ(r.encerranteDaCaixa, 23456.78);
    EXPECT_TRUE(r.falhas.isEmpty());
}

TEST(RegistroAbastecimentoCBC04, CasosDosCampos)
{
    struct Caso {
        std::initializer_list<std::pair<int, const char*>> trechos;
        int64_t total;    // ten-thousandths
        double litros;
        int64_t preco;    // ten-thousandths
        int16_t segundos;
        QDateTime termino;
    };
    const QDateTime exemplo = Data::civil(QDate(2026, 12, 16), QTime(13, 45));
    const Caso casos[] = {
        {{{26, "20"}}, 250000, 4.17, 59990, 120, Data::civil(QDate(2026, 11, 20), QTime(13, 45))},
        {{{26, "000000"}}, 250000, 4.17, 59990, 120, Leitura},
        {{{26, "32"}}, 250000, 4.17, 59990, 120, Data::civil(QDate(2025, 12, 16))},
        // Ended late last night, read this afternoon: yesterday's date and hour.
        {{{26, "152359"}}, 250000, 4.17, 59990, 120, Data::civil(QDate(2026, 12, 15), QTime(23, 59))},
        {{{2, "012345000234"}, {19, "5"}}, 12345000, 23.4, 59990, 120, exemplo},
        {{{2, "012345000234"}, {19, "B"}}, 123450, 2.34, 59990, 120, exemplo},
        {{{2, "000000"}}, 0, 4.17, 59990, 120, exemplo},
        {{{14, "24991"}}, 250000, 4.17, 2499, 120, exemplo},
        {{{14, "24992"}}, 250000, 4.17, 249900, 120, exemplo},
        {{{14, "24993"}}, 250000, 4.17, 24990, 120, exemplo},
        {{{14, "24999"}}, 250000, 4.17, 0, 120, exemplo},
        {{{18, "3E"}}, 250000, 0.417, 59990, 120, exemplo},
        {{{18, "3F"}}, 25000, 0.417, 59990, 120, exemplo},
        {{{18, "3X"}}, 0, 0.0, 59990, 120, exemplo},
        {{{20, "FFFF"}}, 250000, 4.17, 59990, -1, exemplo},
    };
    for (const Caso& c : casos) {
        const QString resposta = com(c.trechos);
        const auto r = RegistroAbastecimentoCBC04::decodificar(resposta, Leitura);
        SCOPED_TRACE(resposta.toStdString());
        ASSERT_TRUE(r.integro);
        EXPECT_EQ(r.Vl_Total.unidades(), c.total);
        EXPECT_DOUBLE_EQ(r.Qt_LitrosAutomacao, c.litros);
        EXPECT_EQ(r.Vl_Preco.unidades(), c.preco);
        EXPECT_EQ(r.Qt_TempoSegundos, c.segundos);
        EXPECT_EQ(r.Dt_Termino, c.termino);
        EXPECT_TRUE(r.falhas.isEmpty());
    }
}

TEST(RegistroAbastecimentoCBC04, SemZerosOuComCheckErradoNaoEhIntegro)
{
    EXPECT_FALSE(RegistroAbastecimentoCBC04::decodificar(com(48, "01"), Leitura).integro);
    QString checkErrado = Exemplo;
    checkErrado.replace(49, 2, QStringLiteral("9C"));
    EXPECT_FALSE(RegistroAbastecimentoCBC04::decodificar(checkErrado, Leitura).integro);
    QString minusculo = Exemplo;
    minusculo.replace(49, 2, QStringLiteral("9b"));  // the right value, in lower case
    EXPECT_FALSE(RegistroAbastecimentoCBC04::decodificar(minusculo, Leitura).integro);
}

// Unchecked, a record of the right size that fails its check is still read
// field by field for a person to judge, spoiled digit and all; a shorter one
// is not read at all; checked, neither is read.
TEST(RegistroAbastecimentoCBC04, SemConferirLeOsCamposDoRegistroQueFalha)
{
    const QDateTime leitura = Data::civil(QDate(2031, 12, 16), QTime(14, 0));
    QString estragado = Exemplo;
    estragado[1] = u'1';  // R$ 1.025,00 under the check value of R$ 25,00
    const auto r = RegistroAbastecimentoCBC04::decodificar(estragado, leitura, false);
    EXPECT_FALSE(r.integro);
    EXPECT_EQ(r.Vl_Total, Currency::deInteiro(1025));
    EXPECT_DOUBLE_EQ(r.Qt_LitrosAutomacao, 4.17);
    EXPECT_EQ(r.Vl_Preco, Currency::deUnidades(59990));
    EXPECT_EQ(r.De_EnderecoLogicoBico, QStringLiteral("05"));
    EXPECT_EQ(r.Dt_Termino, Data::civil(QDate(2031, 12, 16), QTime(13, 45)));
    EXPECT_EQ(r.No_Contador, 234);
    EXPECT_DOUBLE_EQ(r.encerranteDaCaixa, 23456.78);
    const auto negativo = RegistroAbastecimentoCBC04::decodificar(com(8, "-00100"), leitura, false);
    EXPECT_EQ(negativo.falhas, QStringList{QStringLiteral("volume")});
    EXPECT_EQ(negativo.De_EnderecoLogicoBico, QStringLiteral("05"));
    EXPECT_DOUBLE_EQ(negativo.Qt_LitrosAutomacao, 0);
    EXPECT_TRUE(RegistroAbastecimentoCBC04::decodificar(estragado.left(51), leitura, false).De_EnderecoLogicoBico.isEmpty());
    const auto conferido = RegistroAbastecimentoCBC04::decodificar(estragado, leitura);
    EXPECT_EQ(conferido.Vl_Total, Currency());
    EXPECT_TRUE(conferido.De_EnderecoLogicoBico.isEmpty());
}

// Litres with a sign or a blank are no fill the box measured: nothing of the
// record is taken.
TEST(RegistroAbastecimentoCBC04, VolumeQueNaoEhNumeroNaoEhIntegro)
{
    for (const char* volume : {"000-10", "-00100", " 00417", "0041 7"}) {
        const auto r = RegistroAbastecimentoCBC04::decodificar(com(8, volume), Leitura);
        SCOPED_TRACE(volume);
        EXPECT_FALSE(r.integro);
        EXPECT_EQ(r.falhas, QStringList{QStringLiteral("volume")});
    }
}

// Fields that do not decode are named; the rest decode, a bad date gives
// the moment of reading, an amount that is not a number the price times the
// volume (5.999 x 4.17) when both decode.
TEST(RegistroAbastecimentoCBC04, CamposQueNaoDecodificam)
{
    struct Caso {
        std::initializer_list<std::pair<int, const char*>> trechos;
        const char* falha;
        int64_t total;  // ten-thousandths
    };
    const Caso casos[] = {
        {{{28, "25"}}, "data", 250000},
        {{{30, "61"}}, "data", 250000},
        {{{2, "00a500"}}, "valor", 250158},
        {{{2, "0A0000"}}, "valor", 250158},
        {{{2, "-01000"}}, "valor", 250158},
        {{{2, " 02500"}}, "valor", 250158},
        {{{2, "0A0000"}, {18, "9"}}, "valor", 0},   // no price
        {{{2, "0A0000"}, {19, "X"}}, "valor", 0},   // no volume
    };
    for (const Caso& c : casos) {
        const QString resposta = com(c.trechos);
        const auto r = RegistroAbastecimentoCBC04::decodificar(resposta, Leitura);
        SCOPED_TRACE(resposta.toStdString());
        ASSERT_TRUE(r.integro);
        EXPECT_EQ(r.falhas, QStringList{QLatin1String(c.falha)});
        EXPECT_EQ(r.Vl_Total.unidades(), c.total);
        EXPECT_EQ(r.No_Contador, 234);
        EXPECT_EQ(r.De_EnderecoLogicoBico, QStringLiteral("05"));
    }
    EXPECT_EQ(RegistroAbastecimentoCBC04::decodificar(com(28, "25"), Leitura).Dt_Termino, Leitura);
}

}  // namespace
