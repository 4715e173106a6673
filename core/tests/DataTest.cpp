/*
 * Checks the conversions between calendar dates, day counts from 30/12/1899 and text, with
 * daylight saving gaps as the main hazard. The same table of skipped midnights is run first
 * through Data alone and then through Variant and FormatoBR, so a layer that falls back to local
 * time shows up as a shifted hour or an invalid date. The remaining tests cover day counts around
 * zero, local values and strict parsing.
 */
#include "Data.h"
#include "FormatoBR.h"
#include "Variant.h"

#include <QVariant>
#include <gtest/gtest.h>

namespace {

// Days whose midnight America/Sao_Paulo skipped (the tests run in that zone):
// each is still that day at 00:00 and 00:30.
struct DiaSemMeiaNoite {
    QDate dia;
    int numero;  // days since 30/12/1899
};
const DiaSemMeiaNoite diasSemMeiaNoite[] = {
    {QDate(2018, 11, 4), 43408}, {QDate(2017, 10, 15), 43023}, {QDate(2016, 10, 16), 42659},
    {QDate(1999, 10, 3), 36436}, {QDate(1932, 10, 3), 11965},  {QDate(1914, 1, 1), 5115},
};

}  // namespace

TEST(Data, DiaQueOFusoPulaGuardaDataEHora)
{
    for (const DiaSemMeiaNoite& c : diasSemMeiaNoite) {
        for (const QTime hora : {QTime(0, 0), QTime(0, 30)}) {
            SCOPED_TRACE(c.dia.toString(Qt::ISODate).toStdString() + " " + hora.toString().toStdString());
            // The time is a fraction of a day: 00:30 is 1800000 ms over 86400000, or 1/48. The
            // comparison with paraDias below is exact, so both sides must arrive at the same
            // double.
            const double dias = c.numero + hora.msecsSinceStartOfDay() / 86400000.0;
            const QDateTime d = Data::deDias(dias);
            ASSERT_TRUE(d.isValid());
            EXPECT_EQ(d.date(), c.dia);
            EXPECT_EQ(d.time(), hora);
            EXPECT_EQ(Data::paraDias(Data::civil(c.dia, hora)), dias);
            EXPECT_EQ(Data::semHora(d), Data::civil(c.dia));
            EXPECT_EQ(d.addDays(1).date(), c.dia.addDays(1));
            EXPECT_EQ(Data::civil(c.dia.addDays(-1), hora).daysTo(d), 1);
            EXPECT_EQ(Data::civil(c.dia.addDays(-1), hora).secsTo(d), 86400) << "a calendar day, not elapsed time";
        }
    }
}

TEST(Data, DiaQueOFusoPulaPeloVariantEPeloTexto)
{
    for (const DiaSemMeiaNoite& c : diasSemMeiaNoite) {
        for (const QTime hora : {QTime(0, 0), QTime(0, 30)}) {
            SCOPED_TRACE(c.dia.toString(Qt::ISODate).toStdString() + " " + hora.toString().toStdString());
            const QDateTime d = Data::civil(c.dia, hora);
            // Midnight is shown as the date alone, so 04/11/2018 stands for 00:00, while 00:30
            // adds the full time with seconds.
            const QString texto = c.dia.toString(QStringLiteral("dd/MM/yyyy"))
                                  + (hora == QTime(0, 0) ? QString() : QStringLiteral(" 00:30:00"));
            EXPECT_EQ(Variant(d).paraString(), texto);
            EXPECT_EQ(Variant(texto).paraData(), d);
            EXPECT_EQ(Variant(c.dia.toString(Qt::ISODate) + hora.toString(QStringLiteral(" HH:mm:ss"))).paraData(), d);
            EXPECT_EQ(Variant(d).paraDouble(), Data::paraDias(d));
            EXPECT_EQ(Variant(Data::paraDias(d)).paraData(), d);
            EXPECT_EQ(Variant::deQVariant(QVariant(c.dia)).paraData(), Data::civil(c.dia));
            // The two pattern languages differ: FormatoBR takes mm as the month here and nn as
            // minutes, whereas Qt wants MM for the month and mm for minutes.
            EXPECT_EQ(FormatoBR::data(d, QStringLiteral("dd/mm/yyyy hh:nn")),
                      c.dia.toString(QStringLiteral("dd/MM/yyyy ")) + hora.toString(QStringLiteral("HH:mm")));
        }
    }
}

// The whole part picks the day and the size of the fraction counts forward from that day's
// midnight, even below zero. So -1.25 is 29/12 at 06:00, a later moment than -1, and -2.75 is
// 28/12 at 18:00. Plain addition of the negative fraction would land on the wrong day.
TEST(Data, SoHoraFicaNoDiaZeroComFracaoPositiva)
{
    struct Caso {
        QDateTime data;
        double dias;
    };
    const Caso casos[] = {
        {Data::civil(QDate(1899, 12, 30), QTime(0, 0)), 0},
        {Data::civil(QDate(1899, 12, 30), QTime(12, 0)), 0.5},
        {Data::civil(QDate(1899, 12, 30), QTime(18, 0)), 0.75},
        {Data::civil(QDate(1899, 12, 31), QTime(6, 0)), 1.25},
        {Data::civil(QDate(1899, 12, 29), QTime(0, 0)), -1},
        {Data::civil(QDate(1899, 12, 29), QTime(6, 0)), -1.25},
        {Data::civil(QDate(1899, 12, 28), QTime(18, 0)), -2.75},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dias);
        EXPECT_EQ(Data::paraDias(c.data), c.dias);
        EXPECT_EQ(Data::deDias(c.dias), c.data);
    }
    // A text with a time and no date belongs to day zero, so noon comes back as 0.5.
    EXPECT_EQ(Variant(Variant(QStringLiteral("12:00")).paraData()).paraDouble(), 0.5);
}

// The clock reading is kept as it stands, with no shift by the zone's offset. An invalid date
// stays invalid instead of turning into some default day.
TEST(Data, ValorLocalEntraPelaSuaLeituraDeRelogio)
{
    const QDateTime local(QDate(2024, 3, 1), QTime(14, 5, 9), Qt::LocalTime);
    EXPECT_EQ(Data::civil(local), Data::civil(QDate(2024, 3, 1), QTime(14, 5, 9)));
    EXPECT_EQ(Variant(local).paraData(), Data::civil(QDate(2024, 3, 1), QTime(14, 5, 9)));
    EXPECT_FALSE(Data::civil(QDateTime()).isValid());
}

TEST(Data, DeTextoLeDiaEHoraNosSeusFormatos)
{
    EXPECT_EQ(Data::deTexto(u"2018-11-04 00:00:00", u"yyyy-MM-dd", u" HH:mm:ss"), Data::civil(QDate(2018, 11, 4)));
    EXPECT_EQ(Data::deTexto(u"04/11/2018", u"dd/MM/yyyy"), Data::civil(QDate(2018, 11, 4)));
    // The refused texts are, in order, one without the time its format asks for, one with a wrong
    // separator, one with hour 25 and one with 30 February.
    for (const char16_t* ruim : {u"2018-11-04", u"2018-11-04X00:00:00", u"2018-11-04 25:00:00", u"2018-02-30 00:00:00"})
        EXPECT_FALSE(Data::deTexto(ruim, u"yyyy-MM-dd", u" HH:mm:ss").isValid()) << QString::fromUtf16(ruim).toStdString();
}
