/*
 * Checks MovimentoFiscal::permitido against a table that pairs a clock reading with a movement
 * date, one row for each edge of the allowed window.
 */
#include "MovimentoFiscal.h"

#include "Data.h"

#include <gtest/gtest.h>

namespace {

const QDate movimento(2024, 3, 5);

// The movement day itself at any hour, the next day until 01:59, never
// another day nor a printer without a movement.
TEST(MovimentoFiscal, DiaDoMovimentoEMadrugadaSeguinte)
{
    // With the movement on 5 March, 6 March at 01:59:59 is accepted and 02:00:00 is refused, so
    // the limit itself is outside. The zero date is refused even with an 1899 clock at 01:00, an
    // hour inside the small-hours allowance.
    const struct {
        QDateTime agora;
        QDateTime Dt_Movimento;
        bool permitido;
    } casos[] = {
        {Data::civil(movimento, QTime(0, 0)), Data::civil(movimento), true},
        {Data::civil(movimento, QTime(23, 59)), Data::civil(movimento), true},
        {Data::civil(movimento.addDays(1), QTime(1, 59, 59)), Data::civil(movimento), true},
        {Data::civil(movimento.addDays(1), QTime(2, 0)), Data::civil(movimento), false},
        {Data::civil(movimento.addDays(2), QTime(0, 30)), Data::civil(movimento), false},
        {Data::civil(movimento.addDays(-1), QTime(12, 0)), Data::civil(movimento), false},
        {Data::civil(movimento, QTime(12, 0)), Data::zero(), false},
        {Data::civil(QDate(1899, 12, 31), QTime(1, 0)), Data::zero(), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.agora.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(MovimentoFiscal::permitido(c.agora, c.Dt_Movimento), c.permitido);
    }
}

}  // namespace
