/*
 * Drives the progress window the way a long task does: set the maximum, write the action, show
 * each step and read the cancel flag. Vista reaches the inner widgets by object name, so the
 * checks look at what is on screen and not just at the window's getters. mostrarPasso both moves
 * the bar and lets waiting events run, which is how a press on the cancel button reaches the task.
 */
#include "JanelaAndamento.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The window as the task reads and the user sees it.
struct Vista {
    // Depends on the object names set by the window. findChild returns null for a name it can't
    // find, and the tests use these pointers without checking, so a renamed widget crashes them.
    explicit Vista(JanelaAndamento& janela)
        : acao(janela.findChild<QLabel*>(QStringLiteral("Acao"))),
          progresso(janela.findChild<QProgressBar*>(QStringLiteral("Progresso"))),
          percentual(janela.findChild<QLabel*>(QStringLiteral("Percentual"))),
          cmdCancelar(janela.findChild<QPushButton*>(QStringLiteral("cmdCancelar")))
    {
    }
    QLabel* acao;
    QProgressBar* progresso;
    QLabel* percentual;
    QPushButton* cmdCancelar;
};

}  // namespace

TEST(JanelaAndamento, AbreComPercentualSemAcaoESemBotao)
{
    JanelaAndamento janela;
    Vista vista(janela);
    janela.Show();
    EXPECT_EQ(janela.windowTitle(), QStringLiteral(" "));
    EXPECT_EQ(vista.acao->text(), QString());
    EXPECT_EQ(vista.percentual->text(), QStringLiteral("%"));
    EXPECT_EQ(vista.cmdCancelar->text(), QStringLiteral("&Cancelar"));
    EXPECT_FALSE(vista.cmdCancelar->isVisible());
    EXPECT_FALSE(janela.Ic_Cancelar());
    EXPECT_FALSE(vista.progresso->isTextVisible());
}

// The whole height the task asks for holds the frame too: without the button
// the client area ends where the button row would begin.
TEST(JanelaAndamento, BotaoCancelarMudaVisibilidadeEAltura)
{
    JanelaAndamento janela;
    Vista vista(janela);
    janela.Show();
    const struct {
        bool mostrar;
        // Showing, hiding and showing again proves that the height goes both ways and doesn't add
        // up: the button row is worth 35 pixels each time.
        int altura;
    } casos[] = {{true, 163}, {false, 128}, {true, 163}};
    for (const auto& caso : casos) {
        janela.setIc_MostrarBotaoCancelamento(caso.mostrar);
        EXPECT_EQ(vista.cmdCancelar->isVisible(), caso.mostrar);
        EXPECT_EQ(janela.height(), caso.altura) << caso.mostrar;
        // The button keeps its place and the window's edge moves: at 128 the edge lies above the
        // button's bottom, at 163 below it.
        EXPECT_EQ(vista.cmdCancelar->geometry().bottom() < janela.height(), caso.mostrar) << "button row inside";
    }
}

TEST(JanelaAndamento, PassosDaTarefaMovemBarraEPercentual)
{
    JanelaAndamento janela;
    Vista vista(janela);
    janela.setCaption(QStringLiteral("Atualização do Kardex"));
    janela.Show();
    janela.setProgressoMax(3);
    const struct {
        int contador;
        int barra;
        // One of three is 33.3, shown as 33%, and two of three is 66.7, rounded up to 67%. Step 3,
        // equal to the maximum, leaves the bar at 2 and the text at 67%.
        const char* percentual;
    } passos[] = {{1, 1, "33%"}, {2, 2, "67%"}, {3, 2, "67%"}};
    for (const auto& passo : passos) {
        janela.setAcao(QStringLiteral("Atualizando estoque consolidado GASOLINA %1").arg(passo.contador));
        janela.mostrarPasso(passo.contador);
        EXPECT_EQ(vista.progresso->maximum(), 3);
        EXPECT_EQ(vista.progresso->value(), passo.barra) << passo.contador;
        EXPECT_EQ(vista.percentual->text(), QLatin1String(passo.percentual)) << passo.contador;
        EXPECT_EQ(vista.acao->text(), QStringLiteral("Atualizando estoque consolidado GASOLINA %1").arg(passo.contador));
    }
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Atualização do Kardex"));
    EXPECT_TRUE(janela.Visible());
}

TEST(JanelaAndamento, SemPassosABarraFicaVaziaSemIndicadorDeOcupado)
{
    JanelaAndamento janela;
    Vista vista(janela);
    janela.Show();
    janela.setProgressoMax(0);
    janela.mostrarPasso(1);
    EXPECT_EQ(janela.ProgressoMax(), 0.0f);
    // Qt draws a moving busy bar when minimum and maximum are both 0, so the bar needs a real
    // range even though ProgressoMax still answers 0.
    EXPECT_GT(vista.progresso->maximum(), vista.progresso->minimum());
    // A reset QProgressBar holds a value just under its minimum, so anything up to the minimum
    // counts as empty.
    EXPECT_LE(vista.progresso->value(), vista.progresso->minimum());
    // With a maximum of 0 there is nothing to divide by, and the text keeps its opening form
    // without a number.
    EXPECT_EQ(vista.percentual->text(), QStringLiteral("%"));
}

// The press waits in the event queue until the task's step lets events run;
// the window stays open for the task to decide.
TEST(JanelaAndamento, ToqueNoCancelarValeNoPassoSeguinte)
{
    JanelaAndamento janela;
    Vista vista(janela);
    janela.setIc_MostrarBotaoCancelamento(true);
    janela.Show();
    janela.setProgressoMax(10);
    // The queued call only posts the click, so the flag is still false on the next line and turns
    // true inside mostrarPasso.
    QMetaObject::invokeMethod(vista.cmdCancelar, &QPushButton::click, Qt::QueuedConnection);
    EXPECT_FALSE(janela.Ic_Cancelar());
    janela.mostrarPasso(1);
    EXPECT_TRUE(janela.Ic_Cancelar());
    EXPECT_TRUE(janela.Visible());
}

TEST(JanelaAndamento, CliqueDoMouseNoCancelarFicaAteAJanelaSair)
{
    JanelaAndamento janela;
    Vista vista(janela);
    janela.setIc_MostrarBotaoCancelamento(true);
    janela.Show();
    // QTest delivers the mouse events directly, so here the flag is set without a step in between.
    QTest::mouseClick(vista.cmdCancelar, Qt::LeftButton);
    EXPECT_TRUE(janela.Ic_Cancelar());
    // Hiding the button or the window must not clear the request, because the task may read it
    // only afterwards.
    janela.setIc_MostrarBotaoCancelamento(false);
    janela.Hide();
    EXPECT_TRUE(janela.Ic_Cancelar());
    EXPECT_FALSE(janela.Visible());
    // A new window starts without the request, which shows that the flag belongs to each window
    // and isn't shared.
    EXPECT_FALSE(JanelaAndamento().Ic_Cancelar());
}
