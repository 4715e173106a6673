/*
 * Checks calendar routines of ModuleVarnelo against fixed tables: the last day of a month, weekday
 * names and day-of-month names in words. The cases sit on the edges of each range, and every
 * failure names its date or number.
 */
#include "Data.h"
#include "ModuleVarnelo.h"

#include <gtest/gtest.h>

TEST(RotinasDoModulo, UltimoDiaDoMes)
{
    struct Caso {
        QDate dia;
        bool ultimo;
    };
    // 28 February closes the month in 2007 but not in the leap year 2008; the 30th closes April
    // but not May.
    for (const Caso& c : {Caso{QDate(2007, 2, 28), true}, Caso{QDate(2008, 2, 29), true},
                          Caso{QDate(2008, 2, 28), false}, Caso{QDate(2024, 12, 31), true},
                          Caso{QDate(2024, 4, 30), true}, Caso{QDate(2024, 5, 30), false}}) {
        SCOPED_TRACE(c.dia.toString(Qt::ISODate).toStdString());
        // The time 23:59 goes along, so the answer has to hold late in the day too.
        EXPECT_EQ(ModuleVarnelo::EUltimoDiaDoMes(Data::civil(c.dia, QTime(23, 59))), c.ultimo);
    }
}

TEST(RotinasDoModulo, NomesDosDias)
{
    const QStringList semana{QString(),           QStringLiteral("Domingo"), QStringLiteral("Segunda"),
                             QStringLiteral("Terça"), QStringLiteral("Quarta"), QStringLiteral("Quinta"),
                             QStringLiteral("Sexta"), QStringLiteral("Sábado"), QString()};
    // Sunday is 1 and Saturday 7; 0, 8 and -1 expect an empty name.
    for (int i = 0; i < semana.size(); ++i)
        EXPECT_EQ(ModuleVarnelo::NomeDiaDaSemana(i), semana[i]) << i;
    EXPECT_EQ(ModuleVarnelo::NomeDiaDaSemana(-1), QString());

    struct Caso {
        int n;
        const char* texto;
    };
    // 0 and 32 lie just outside the days of a month and expect empty text.
    for (const Caso& c : {Caso{0, ""}, Caso{1, "Um"}, Caso{3, "Trêz"}, Caso{14, "Quatorze"}, Caso{16, "Dezesseis"},
                          Caso{19, "Dezenove"}, Caso{21, "Vinte e Um"}, Caso{23, "Vinte e Trê"},
                          Caso{29, "Vinte e Nove"}, Caso{30, "Trinta"}, Caso{31, "Trinta e Um"}, Caso{32, ""}})
        EXPECT_EQ(ModuleVarnelo::NomeDiaDoMes(c.n), QString::fromUtf8(c.texto)) << c.n;
}
