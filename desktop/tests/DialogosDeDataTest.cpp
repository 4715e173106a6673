/*
 * Runs the date and time period dialogs through scripted modal sessions and checks what they leave
 * for the caller: picker values and the cancelled, error or selected marks. A test queues the
 * expected message boxes and a script for the dialog, then calls MostrarModal, which runs the
 * script while the dialog is open. The clock is fixed, so the default dates are known. The dialogs
 * differ in what a wrong period does: one closes with an error mark, others stay open.
 */
#include "CaixaMensagemRoteirizada.h"
#include "DTPicker.h"
#include "Data.h"
#include "DiaMesAno.h"
#include "ExecutorModalRoteirizado.h"
#include "PeriodoDiaMesAno.h"
#include "PeriodoDiaMesAnoHoraMinutoSegundo.h"
#include "PeriodoHoraMinutoSegundo.h"
#include "RelogioFalso.h"
#include "SelecaoDeData.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using teste::CaixaMensagemRoteirizada;
using teste::ExecutorModalRoteirizado;

const QDate hoje(2009, 7, 31);

QDateTime dia(int d, int m = 7)
{
    return Data::civil(QDate(2009, m, d));
}

// The fixed day makes two of these values differ by time alone, so comparing them compares the
// hours.
QDateTime hora(int h, int m, int s)
{
    return Data::civil(QDate(1900, 1, 1), QTime(h, m, s));
}

// Finds a picker by object name; a wrong name gives null, which the callers use without a check.
DTPicker* picker(QDialog& d, const char* nome)
{
    return d.findChild<DTPicker*>(QLatin1String(nome));
}

void clicar(QDialog& d, const char* botao)
{
    QTest::mouseClick(d.findChild<QPushButton*>(QLatin1String(botao)), Qt::LeftButton);
}

const CaixaMensagemRoteirizada::Caixa erroNaData{QStringLiteral("Data final nao pode ser menor que a inicial."),
                                                 QStringLiteral("Erro na data"), vbOKOnly, vbExclamation};

// The clock comes first, so it already stands at 31/07/2009 15:20 when a test creates its dialog.
// Default dates are compared with midnight of that day, which shows that the dialogs drop the
// time.
class DialogosDeData : public ::testing::Test {
protected:
    RelogioFalso relogio{Data::civil(hoje, QTime(15, 20))};
    CaixaMensagemRoteirizada caixa;
    ExecutorModalRoteirizado executor;
};

}  // namespace

// A wrong period still hides the dialog, with the error marked for the caller.
TEST_F(DialogosDeData, PeriodoDiaMesAnoAvisaEFechaMesmoErrado)
{
    // The 10th to the 9th is wrong, one and the same day is a valid period, and 1 June to 31 July
    // shows that whole dates are compared and not day numbers.
    const struct {
        QDateTime inicial, final;
        bool erro;
    } casos[] = {{dia(10), dia(9), true}, {dia(10), dia(10), false}, {dia(1, 6), dia(31), false}};
    for (const auto& c : casos) {
        PeriodoDiaMesAno periodo;
        ASSERT_TRUE(periodo.Load());
        EXPECT_EQ(periodo.Dt_Inicial()->Value(), Data::civil(hoje));
        EXPECT_EQ(periodo.Dt_Final()->Value(), Data::civil(hoje));
        // Set to true beforehand, so that false afterwards proves that OK cleared it, even for the
        // wrong period.
        periodo.Fl_Cancelado = true;
        if (c.erro)
            caixa.esperar(erroNaData, vbOK);
        executor.esperar(QStringLiteral("PeriodoDiaMesAno"), [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Período"));
            picker(d, "Dt_Inicial")->setValue(c.inicial);
            picker(d, "Dt_Final")->setValue(c.final);
            clicar(d, "CmdOk");
        });
        periodo.MostrarModal();
        EXPECT_EQ(periodo.Ic_ErroValidacao, c.erro);
        EXPECT_FALSE(periodo.Fl_Cancelado);
        EXPECT_EQ(periodo.Dt_Final()->Value(), c.final);
    }
}

TEST_F(DialogosDeData, PeriodoDiaMesAnoCancelaEValoresDoChamador)
{
    PeriodoDiaMesAno periodo;
    // Loading ahead of the show lets the caller change the pickers first. Were the load repeated
    // on showing, the 1st would turn back into today.
    periodo.Load();
    periodo.Dt_Inicial()->setValue(dia(1));
    periodo.Dt_Inicial()->setEnabled(false);
    executor.esperar(QStringLiteral("PeriodoDiaMesAno"), [](QDialog& d) {
        EXPECT_EQ(picker(d, "Dt_Inicial")->Value(), dia(1)) << "the load does not run again";
        clicar(d, "CmdCancela");
    });
    periodo.MostrarModal();
    EXPECT_TRUE(periodo.Fl_Cancelado);
    EXPECT_FALSE(periodo.Ic_ErroValidacao);
}

// Enter moves on; Esc cancels (the table of cancel buttons covers every dialog).
TEST_F(DialogosDeData, EnterAvancaEscCancela)
{
    PeriodoDiaMesAno periodo;
    periodo.Mostrar();
    // Keys go to the focused widget, and there is none until the window is active, hence the wait.
    periodo.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&periodo));
    periodo.Dt_Inicial()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The focus may rest on the picker itself or on a part inside it; both count as having moved
    // on.
    EXPECT_TRUE(periodo.Dt_Final()->isAncestorOf(QApplication::focusWidget())
                || QApplication::focusWidget() == periodo.Dt_Final());
    // Cleared here so that only Esc can have set it.
    periodo.Fl_Cancelado = false;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(periodo.Fl_Cancelado);
    EXPECT_FALSE(periodo.isVisible());
}

// A start later than the end keeps the dialog open until the user mends it.
TEST_F(DialogosDeData, PeriodoHoraMinutoSegundoFicaAbertoNoErro)
{
    PeriodoHoraMinutoSegundo horario;
    // Just one warning is queued although OK is clicked twice: 10:00:01 to 10:00:00 is refused,
    // then equal times pass.
    caixa.esperar({QStringLiteral("Horário final nao pode ser menor que inicial."), QStringLiteral("Erro na data"),
                   vbOKOnly, vbExclamation},
                  vbOK);
    executor.esperar(QStringLiteral("PeriodoHoraMinutoSegundo"), [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Horário"));
        EXPECT_EQ(picker(d, "Hr_Inicial")->text(), QStringLiteral("00:00:00"));
        EXPECT_EQ(picker(d, "Hr_Final")->text(), QStringLiteral("23:59:59"));
        picker(d, "Hr_Inicial")->setValue(hora(10, 0, 1));
        picker(d, "Hr_Final")->setValue(hora(10, 0, 0));
        clicar(d, "CmdOk");
        EXPECT_TRUE(d.isVisible());
        picker(d, "Hr_Final")->setValue(hora(10, 0, 1));
        clicar(d, "CmdOk");
    });
    horario.Fl_Cancelado = true;
    horario.MostrarModal();
    EXPECT_FALSE(horario.Fl_Cancelado);
    EXPECT_EQ(horario.Hr_Inicial()->Value().time(), QTime(10, 0, 1));
}

// One instance keeps the last period; a wrong one keeps it open.
TEST_F(DialogosDeData, PeriodoComHorasUmaInstanciaQueGuardaOPeriodo)
{
    // The instance is shared by the whole process, so the period and marks left here would meet a
    // later user of padrao().
    PeriodoDiaMesAnoHoraMinutoSegundo& periodo = PeriodoDiaMesAnoHoraMinutoSegundo::padrao();
    EXPECT_EQ(&periodo, &PeriodoDiaMesAnoHoraMinutoSegundo::padrao());
    caixa.esperar(erroNaData, vbOK);
    executor.esperar(QStringLiteral("PeriodoDiaMesAnoHoraMinutoSegundo"), [](QDialog& d) {
        EXPECT_EQ(picker(d, "Dt_Inicial")->Value(), Data::civil(hoje));
        EXPECT_EQ(picker(d, "Hr_Final")->text(), QStringLiteral("23:59:59"));
        picker(d, "Dt_Inicial")->setValue(dia(20));
        picker(d, "Dt_Final")->setValue(dia(19));
        clicar(d, "CmdOk");
        EXPECT_TRUE(d.isVisible());
        // Cancelling gets out of the refused period, but the 20th stays in the picker for the next
        // showing.
        clicar(d, "CmdCancela");
    });
    periodo.MostrarModal();
    EXPECT_TRUE(periodo.Fl_Cancelado);

    // The clock moves to 03/08/2009, so a dialog that went back to today's date would show that
    // and not the 20th.
    relogio.definir(Data::civil(hoje.addDays(3)));
    executor.esperar(QStringLiteral("PeriodoDiaMesAnoHoraMinutoSegundo"), [](QDialog& d) {
        EXPECT_EQ(picker(d, "Dt_Inicial")->Value(), dia(20)) << "the last period stays";
        picker(d, "Dt_Final")->setValue(dia(21));
        clicar(d, "CmdOk");
    });
    periodo.MostrarModal();
    EXPECT_FALSE(periodo.Fl_Cancelado);
    EXPECT_EQ(periodo.Dt_Final()->Value(), dia(21));
}

// Cancel sets the mark and a later OK leaves it set, so a caller that reuses the dialog must clear
// it before showing it again.
TEST_F(DialogosDeData, DiaMesAnoNuncaLimpaOCancelado)
{
    DiaMesAno data;
    // Today's date is there without Load or a showing.
    EXPECT_EQ(data.Dt_Referencia()->Value(), Data::civil(hoje));
    executor.esperar(QStringLiteral("DiaMesAno"), [](QDialog& d) { clicar(d, "CmdCancela"); });
    data.MostrarModal();
    EXPECT_TRUE(data.Fl_Cancelado);
    executor.esperar(QStringLiteral("DiaMesAno"), [](QDialog& d) {
        picker(d, "Dt_Referencia")->setValue(dia(2));
        clicar(d, "CmdOk");
    });
    data.MostrarModal();
    EXPECT_TRUE(data.Fl_Cancelado);
    EXPECT_EQ(data.Dt_Referencia()->Value(), dia(2));
}

TEST_F(DialogosDeData, SelecaoDeDataDesmarcaAoReceberOFoco)
{
    SelecaoDeData selecao;
    executor.esperar(QStringLiteral("SelecaoDeData"), [](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Selecione"));
        EXPECT_EQ(picker(d, "Data")->Value(), Data::civil(hoje));
        picker(d, "Data")->setValue(dia(5));
        clicar(d, "cmdSelecionar");
    });
    selecao.MostrarModal();
    EXPECT_TRUE(selecao.Ic_Selecionou);

    executor.esperar(QStringLiteral("SelecaoDeData"), [](QDialog& d) {
        // The mark is still true from the first showing. The window is activated so that the
        // picker really receives the focus before Cancel is clicked.
        d.activateWindow();
        // Inside the lambda a failed ASSERT leaves only the script; the test itself goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        EXPECT_EQ(picker(d, "Data")->Value(), dia(5)) << "it keeps the last day";
        clicar(d, "cmdCancelar");
    });
    selecao.MostrarModal();
    EXPECT_FALSE(selecao.Ic_Selecionou);
}
