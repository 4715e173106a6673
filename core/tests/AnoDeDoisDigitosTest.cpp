#include "AnoDeDoisDigitos.h"

#include "Data.h"
#include "RelogioFalso.h"

#include <gtest/gtest.h>

namespace {

// A two-digit year reads in the hundred years around the clock's year, 50
// before it to 49 after it, whichever century's turn that window holds.
TEST(AnoDeDoisDigitos, JanelaEmVoltaDoAnoDoRelogio)
{
    const struct {
        int anoDoRelogio;
        int doisDigitos;
        int ano;
    } casos[] = {
        {2027, 76, 2076}, {2027, 77, 1977}, {2027, 0, 2000},  {2027, 29, 2029}, {2027, 30, 2030},
        {2029, 29, 2029}, {2029, 30, 2030}, {2029, 79, 1979}, {2030, 79, 2079}, {2030, 80, 1980},
        {2030, 30, 2030}, {2051, 0, 2100},  {2051, 1, 2001},  {2051, 50, 2050}, {2051, 99, 2099},
    };
    for (const auto& c : casos) {
        const RelogioFalso relogio(Data::civil(QDate(c.anoDoRelogio, 12, 31), QTime(23, 59)));
        EXPECT_EQ(AnoDeDoisDigitos::completo(c.doisDigitos), c.ano) << c.anoDoRelogio << " " << c.doisDigitos;
    }
}

}  // namespace
