/*
 * Checks that cancelling the wait window raises a flag and marks its text while the window stays
 * on screen, and that the window is of the tool type.
 */
#include "JanelaMensagemProcessamento.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(JanelaMensagemProcessamento, EnterEOCliqueCancelamSemFecharAJanela)
{
    JanelaMensagemProcessamento janela;
    const QString aguardando = QStringLiteral("Aguardando processamento SAGE. Cupom:123 16/12/2026 50,00");
    janela.setAcao(aguardando);
    janela.setCaption(QStringLiteral("Aguardando SAGE"));
    janela.Show();
    janela.Refresh();
    EXPECT_EQ(janela.findChild<QLabel*>(QStringLiteral("Acao"))->text(), aguardando);
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Aguardando SAGE"));
    EXPECT_FALSE(janela.Ic_Cancelado());

    QTest::keyClick(&janela, Qt::Key_Return);
    EXPECT_EQ(janela.Acao(), aguardando + QStringLiteral(" - Cancelando."));
    EXPECT_TRUE(janela.Ic_Cancelado());
    EXPECT_TRUE(janela.isVisible());

    // The suffix goes onto the current text, not the original one, so a second cancel, this time
    // by mouse, leaves it there twice.
    QTest::mouseClick(janela.findChild<QPushButton*>(QStringLiteral("cmdCancelar")), Qt::LeftButton);
    EXPECT_EQ(janela.Acao(), aguardando + QStringLiteral(" - Cancelando. - Cancelando."));
    EXPECT_TRUE(janela.isVisible());
}

TEST(JanelaMensagemProcessamento, ForaDaBarraDeTarefas)
{
    const JanelaMensagemProcessamento janela;
    // windowType() masks out the hint flags, so the comparison holds whatever title bar hints are
    // set.
    EXPECT_EQ(janela.windowType(), Qt::Tool);
}
