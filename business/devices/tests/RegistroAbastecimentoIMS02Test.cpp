/*
 * Checks that a dispensing reply decodes into volume, time, nozzle and end time, and that a
 * damaged reply is refused. Field cases go through registroIMS02, which recomputes the check
 * value, so a bad field reaches the field parsing instead of failing the check. Every decode gets
 * the same reading instant, because the record carries only a day of the month and the rest of the
 * date is worked out from that instant.
 */
#include "Data.h"
#include "RegistroAbastecimentoIMS02.h"
#include "RegistroIMS02DeTeste.h"

#include <gtest/gtest.h>

namespace {

using teste::RegistroIMS02;
using teste::registroIMS02;

const QDateTime DoisDeMarco = Data::civil(QDate(2026, 3, 2), QTime(10, 30));

TEST(RegistroAbastecimentoIMS02, RegistroTrabalhadoDecodificado)
{
    const auto r = RegistroAbastecimentoIMS02::decodificar(RegistroIMS02, DoisDeMarco);
    ASSERT_TRUE(r.integro);
    EXPECT_EQ(r.centesimosDeLitro, 1234);
    EXPECT_DOUBLE_EQ(r.Qt_LitrosAutomacao(), 12.34);
    EXPECT_EQ(r.Qt_TempoSegundos, 120);
    EXPECT_EQ(r.De_EnderecoLogicoBico, QStringLiteral("05"));
    // Day 28 read on 2 March: the latest 28th, in February.
    EXPECT_EQ(r.Dt_Termino, Data::civil(QDate(2026, 2, 28), QTime(23, 59)));
    EXPECT_TRUE(r.falhas.isEmpty());
}

TEST(RegistroAbastecimentoIMS02, CheckErradoOuTamanhoErradoRecusam)
{
    QString trocado = RegistroIMS02;
    trocado.replace(31, 2, QStringLiteral("AE"));
    // Pair 78 becomes fa, so the sum is 0x167 - 0x78 + 0xFA = 0x1E9 and the check is E9. It needs
    // a letter, or lower case would change nothing.
    QString minusculo = registroIMS02({{20, "00fa"}});
    minusculo.replace(31, 2, minusculo.mid(31, 2).toLower());
    for (const QString& resposta : {trocado, minusculo, RegistroIMS02.left(33), RegistroIMS02 + QLatin1Char(')')}) {
        const auto r = RegistroAbastecimentoIMS02::decodificar(resposta, DoisDeMarco);
        EXPECT_FALSE(r.integro) << resposta.toStdString();
        EXPECT_TRUE(r.De_EnderecoLogicoBico.isEmpty());
    }
}

TEST(RegistroAbastecimentoIMS02, CamposPorCaso)
{
    struct Caso {
        const char* trecho;
        int posicao;
        int64_t centesimos;
        int16_t segundos;
        QDateTime termino;
        bool falha;
    };
    const QDateTime noDia28 = Data::civil(QDate(2026, 2, 28), QTime(23, 59));
    // FFFF is -1 in 16 bits. Day 2 is the reading day, kept although 23:59 is later than 10:30.
    // February has no 31st, so day 31 falls in January. A bad hour or digit leaves the reading
    // instant as the end.
    const Caso casos[] = {
        {"FFFF", 20, 1234, -1, noDia28, false},
        {"000000", 8, 0, 120, noDia28, false},
        {"00123A", 8, 0, 120, noDia28, true},
        {"002359", 26, 1234, 120, Data::civil(QDate(2026, 3, 2)), false},  // no day: today at midnight
        {"022359", 26, 1234, 120, Data::civil(QDate(2026, 3, 2), QTime(23, 59)), false},
        {"312359", 26, 1234, 120, Data::civil(QDate(2026, 1, 31), QTime(23, 59)), false},
        {"282459", 26, 1234, 120, DoisDeMarco, true},
        {"28X359", 26, 1234, 120, DoisDeMarco, true},
    };
    for (const Caso& c : casos) {
        const auto r = RegistroAbastecimentoIMS02::decodificar(registroIMS02({{c.posicao, c.trecho}}), DoisDeMarco);
        // A field that cannot be read fills falhas but leaves integro true.
        ASSERT_TRUE(r.integro) << c.trecho;
        EXPECT_EQ(r.centesimosDeLitro, c.centesimos) << c.trecho;
        EXPECT_EQ(r.Qt_TempoSegundos, c.segundos) << c.trecho;
        EXPECT_EQ(r.Dt_Termino, c.termino) << c.trecho;
        EXPECT_EQ(!r.falhas.isEmpty(), c.falha) << c.trecho;
    }
}

}  // namespace
