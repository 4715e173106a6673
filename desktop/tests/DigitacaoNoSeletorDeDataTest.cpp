#include "DTPicker.h"
#include "Data.h"
#include "DigitacaoNoFoco.h"
#include "PeriodoDiaMesAno.h"
#include "PeriodoHoraMinutoSegundo.h"
#include "RelogioFalso.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Criador = std::unique_ptr<Formulario> (*)();
std::unique_ptr<Formulario> periodo() { return std::make_unique<PeriodoDiaMesAno>(); }
std::unique_ptr<Formulario> horario() { return std::make_unique<PeriodoHoraMinutoSegundo>(); }

// The dialog shown, active, the focus on its picker.
void mostrarNoSeletor(Formulario& dialogo, const char* seletor)
{
    ASSERT_TRUE(dialogo.Mostrar());
    QApplication::setActiveWindow(&dialogo);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
    ASSERT_EQ(teste::DigitacaoNoFoco::nomeDoFoco(), QLatin1String(seletor));
}

}  // namespace

// A date or a time typed at the focused picker, each part ended by its
// separator or filled: the picker shows what was typed.
TEST(DigitacaoNoSeletorDeData, DataEHoraDigitadasComSeparadores)
{
    RelogioFalso relogio{Data::civil(QDate(2009, 7, 31), QTime(15, 20))};
    const struct {
        Criador criar;
        const char* seletor;
        const char* digitado;
        const char* mostrado;
    } casos[] = {
        {periodo, "Dt_Inicial", "05/03/2024", "05/03/2024"}, {periodo, "Dt_Inicial", "5/3/2024", "05/03/2024"},
        {periodo, "Dt_Inicial", "28022024", "28/02/2024"},   {periodo, "Dt_Inicial", "1/12/2010", "01/12/2010"},
        {horario, "Hr_Inicial", "07:05:09", "07:05:09"},     {horario, "Hr_Inicial", "7:5:9", "07:05:09"},
        {horario, "Hr_Inicial", "183000", "18:30:00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        const std::unique_ptr<Formulario> dialogo = c.criar();
        ASSERT_NO_FATAL_FAILURE(mostrarNoSeletor(*dialogo, c.seletor));
        teste::DigitacaoNoFoco::digitar(QLatin1String(c.digitado));
        EXPECT_EQ(dialogo->controle<DTPicker>(c.seletor)->text().toStdString(), c.mostrado);
    }
}

// Ctrl+A selects a picker's whole text, part way through typing too, and
// the digits typed next give the date or the time again from its first part.
TEST(DigitacaoNoSeletorDeData, CtrlADigitaDeNovoDaPrimeiraParte)
{
    RelogioFalso relogio{Data::civil(QDate(2009, 7, 31), QTime(15, 20))};
    const struct {
        Criador criar;
        const char* seletor;
        const char* antes;
        const char* depois;
        const char* mostrado;
    } casos[] = {
        {periodo, "Dt_Inicial", "05/03", "28022024", "28/02/2024"},
        {periodo, "Dt_Inicial", "05/03/2024", "1/12/2010", "01/12/2010"},
        {horario, "Hr_Inicial", "07:05", "183000", "18:30:00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.antes);
        const std::unique_ptr<Formulario> dialogo = c.criar();
        ASSERT_NO_FATAL_FAILURE(mostrarNoSeletor(*dialogo, c.seletor));
        teste::DigitacaoNoFoco::digitar(QLatin1String(c.antes));
        teste::DigitacaoNoFoco::teclar(Qt::Key_A, Qt::ControlModifier);
        teste::DigitacaoNoFoco::digitar(QLatin1String(c.depois));
        EXPECT_EQ(dialogo->controle<DTPicker>(c.seletor)->text().toStdString(), c.mostrado);
    }
}

// Dates typed digit by digit, the focus then leaving the picker: the text
// keeps the day typed, never the month's last one, and the picker tells a
// day its month lacks; back in the picker, the date typed again over the
// whole text is taken.
TEST(DigitacaoNoSeletorDeData, DiaQueOMesNaoTemFicaComoDigitado)
{
    RelogioFalso relogio{Data::civil(QDate(2009, 7, 31), QTime(15, 20))};
    const struct {
        const char* digitado;
        const char* mostrado;
        QDate data;  // none: a day the month lacks
    } casos[] = {
        {"05032024", "05/03/2024", QDate(2024, 3, 5)}, {"31022026", "31/02/2026", {}},
        {"29022024", "29/02/2024", QDate(2024, 2, 29)}, {"29022025", "29/02/2025", {}},
        {"31042026", "31/04/2026", {}},                 {"31/4/2026", "31/04/2026", {}},
        {"31122026", "31/12/2026", QDate(2026, 12, 31)},
    };
    // Each typed over a date of February too, whose month no day 3x follows.
    const QDate antes[] = {QDate(2009, 7, 31), QDate(2024, 2, 20)};
    for (const QDate& dia : antes) {
        for (const auto& c : casos) {
            SCOPED_TRACE(testing::Message() << c.digitado << " over " << dia.toString(Qt::ISODate).toStdString());
            PeriodoDiaMesAno dialogo;
            ASSERT_NO_FATAL_FAILURE(mostrarNoSeletor(dialogo, "Dt_Inicial"));
            DTPicker& seletor = *dialogo.controle<DTPicker>("Dt_Inicial");
            seletor.setValue(Data::civil(dia));
            teste::DigitacaoNoFoco::teclar(Qt::Key_A, Qt::ControlModifier);
            teste::DigitacaoNoFoco::digitar(QLatin1String(c.digitado));
            EXPECT_EQ(seletor.text().toStdString(), c.mostrado);
            teste::DigitacaoNoFoco::teclar(Qt::Key_Tab);
            ASSERT_EQ(teste::DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Dt_Final"));
            EXPECT_EQ(seletor.text().toStdString(), c.mostrado) << "after the focus left";
            EXPECT_EQ(seletor.dataExiste(), c.data.isValid());
            if (c.data.isValid()) {
                EXPECT_EQ(seletor.Value(), Data::civil(c.data));
            }

            teste::DigitacaoNoFoco::teclar(Qt::Key_Tab, Qt::ShiftModifier);
            ASSERT_EQ(teste::DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Dt_Inicial"));
            EXPECT_EQ(seletor.text().toStdString(), c.mostrado) << "back in the picker";
            teste::DigitacaoNoFoco::teclar(Qt::Key_A, Qt::ControlModifier);
            teste::DigitacaoNoFoco::digitar(QStringLiteral("01032026"));
            EXPECT_EQ(seletor.text(), QStringLiteral("01/03/2026"));
            EXPECT_TRUE(seletor.dataExiste());
            EXPECT_EQ(seletor.Value(), Data::civil(QDate(2026, 3, 1)));
        }
    }
}
