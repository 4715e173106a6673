#include "DTPicker.h"
#include "Data.h"
#include "DigitacaoNoFoco.h"
#include "PeriodoDiaMesAno.h"
#include "PeriodoHoraMinutoSegundo.h"
#include "RelogioFalso.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The dialog shown and active, the focus in its first picker as the user
// finds it.
void mostrar(Formulario& dialogo)
{
    ASSERT_TRUE(dialogo.Mostrar());
    QApplication::setActiveWindow(&dialogo);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
}

}  // namespace

// A date typed at the focused picker, its parts ended by "/" or filled:
// the picker shows the date typed.
TEST(DigitacaoNoSeletorDeData, DataDigitadaComBarras)
{
    RelogioFalso relogio{Data::civil(QDate(2009, 7, 31), QTime(15, 20))};
    const struct {
        const char* digitado;
        QDate data;
    } casos[] = {{"05/03/2024", QDate(2024, 3, 5)},
                 {"5/3/2024", QDate(2024, 3, 5)},
                 {"28022024", QDate(2024, 2, 28)},
                 {"1/12/2010", QDate(2010, 12, 1)}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        PeriodoDiaMesAno periodo;
        mostrar(periodo);
        ASSERT_EQ(teste::DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Dt_Inicial"));
        teste::DigitacaoNoFoco::digitar(QLatin1String(c.digitado));
        EXPECT_EQ(periodo.Dt_Inicial()->Value().date(), c.data);
        EXPECT_EQ(periodo.Dt_Inicial()->text().toStdString(), c.data.toString(QStringLiteral("dd/MM/yyyy")).toStdString());
    }
}

// A time typed at the focused time picker, its parts ended by ":" or filled.
TEST(DigitacaoNoSeletorDeData, HoraDigitadaComDoisPontos)
{
    RelogioFalso relogio{Data::civil(QDate(2009, 7, 31), QTime(15, 20))};
    const struct {
        const char* digitado;
        QTime hora;
    } casos[] = {{"07:05:09", QTime(7, 5, 9)}, {"7:5:9", QTime(7, 5, 9)}, {"183000", QTime(18, 30, 0)}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        PeriodoHoraMinutoSegundo horario;
        mostrar(horario);
        ASSERT_EQ(teste::DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Hr_Inicial"));
        teste::DigitacaoNoFoco::digitar(QLatin1String(c.digitado));
        EXPECT_EQ(horario.Hr_Inicial()->Value().time(), c.hora);
    }
}
