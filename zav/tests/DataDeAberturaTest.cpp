#include "DataDeAbertura.h"

#include "Data.h"

#include <gtest/gtest.h>

namespace {

QDateTime em(int dia, const QTime& hora)
{
    return Data::civil(QDate(2024, 3, dia), hora);
}

struct CasoPadrao {
    QTime hora;
    int dia;
};

// The night shift until 05:30:00 opens yesterday's register, and a date
// never carries the clock's time of day.
TEST(DataDeAbertura, PadraoMudaDeDiaDepoisDas0530)
{
    const CasoPadrao casos[] = {
        {QTime(0, 0), 4}, {QTime(5, 30, 0), 4}, {QTime(5, 30, 1), 5}, {QTime(23, 59, 59), 5},
    };
    for (const CasoPadrao& c : casos)
        EXPECT_EQ(DataDeAbertura::padrao(em(5, c.hora)), em(c.dia, QTime(0, 0))) << c.hora.toString().toStdString();
}

// The first of March minus one day is the last of February, leap year included.
TEST(DataDeAbertura, PadraoAtravessaOMes)
{
    EXPECT_EQ(DataDeAbertura::padrao(Data::civil(QDate(2024, 3, 1), QTime(5, 0))),
              Data::civil(QDate(2024, 2, 29)));
}

struct CasoRecusa {
    int diaAbertura;
    QTime hora;
    DataDeAbertura::Recusa recusa;
};

// Clock on the 5th. At 08:00:00 itself the stricter daytime limit already holds.
TEST(DataDeAbertura, RecusaPelaHoraDoRelogio)
{
    using R = DataDeAbertura::Recusa;
    const CasoRecusa casos[] = {
        {3, QTime(7, 59, 59), R::Nenhuma}, {3, QTime(8, 0, 0), R::Antiga},  {3, QTime(8, 0, 1), R::Antiga},
        {2, QTime(7, 59, 59), R::Antiga},  {2, QTime(0, 0, 0), R::Antiga},  {4, QTime(8, 0, 1), R::Nenhuma},
        {4, QTime(23, 59, 59), R::Nenhuma}, {5, QTime(8, 0, 1), R::Nenhuma}, {5, QTime(0, 0, 0), R::Nenhuma},
        {6, QTime(0, 0, 0), R::Futura},    {6, QTime(7, 59, 59), R::Futura}, {6, QTime(23, 59, 59), R::Futura},
    };
    for (const CasoRecusa& c : casos)
        EXPECT_EQ(DataDeAbertura::recusa(em(c.diaAbertura, QTime(0, 0)), em(5, c.hora)), c.recusa)
            << "dia " << c.diaAbertura << " as " << c.hora.toString().toStdString();
}

}  // namespace
