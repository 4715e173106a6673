/*
 * Checks the small waiting window through its labels and its cancel button, found by object name.
 * A caller may set the texts and the button before or after showing the window, and the tests do
 * both. A press on the button changes the message and sets a flag but closes nothing, so stopping
 * is left to whoever reads the flag.
 */
#include "JanelaFormularioDialogo.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QLabel* rotulo(const JanelaFormularioDialogo& janela, const char* nome)
{
    return janela.findChild<QLabel*>(QLatin1String(nome));
}

QPushButton* botao(const JanelaFormularioDialogo& janela)
{
    return janela.findChild<QPushButton*>(QStringLiteral("cmdCancelar"));
}

}  // namespace

TEST(JanelaFormularioDialogo, AguardeAteOTituloSerDefinido)
{
    JanelaFormularioDialogo janela;
    janela.Show();
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Mensagem"));
    EXPECT_EQ(rotulo(janela, "LblTitulo")->text(), QStringLiteral("Aguarde ..."));
    // The title must stand out from the message, whatever the base font size is.
    EXPECT_GT(rotulo(janela, "LblTitulo")->font().pointSizeF(), rotulo(janela, "LblMensagem")->font().pointSizeF());
    EXPECT_FALSE(botao(janela)->isVisible());
    EXPECT_FALSE(janela.Ic_MostrarBotaoCancelamento());
    EXPECT_FALSE(janela.Ic_Cancelar());

    janela.setLblTitulo(QStringLiteral("Abrindo arquivo"));
    janela.setLblMensagem(QStringLiteral("Abrindo arquivo Excel"));
    janela.Refresh();
    EXPECT_EQ(rotulo(janela, "LblTitulo")->text(), QStringLiteral("Abrindo arquivo"));
    EXPECT_EQ(rotulo(janela, "LblMensagem")->text(), QStringLiteral("Abrindo arquivo Excel"));
}

// 1,450 twips without the button, 1,950 with it, at 15 twips to a pixel.
TEST(JanelaFormularioDialogo, BotaoCancelarSoEnquantoPedidoEAAlturaAcompanha)
{
    JanelaFormularioDialogo janela;
    janela.Show();
    const struct {
        bool mostrar;
        // 1,450 / 15 is 96.67, rounded up to 97, and 1,950 / 15 is exactly 130. The first case
        // repeats the initial state, which must change nothing, and the last one proves that the
        // window shrinks back.
        int altura;
    } casos[] = {{false, 97}, {true, 130}, {false, 97}};
    for (const auto& caso : casos) {
        janela.setIc_MostrarBotaoCancelamento(caso.mostrar);
        EXPECT_EQ(janela.Ic_MostrarBotaoCancelamento(), caso.mostrar);
        EXPECT_EQ(botao(janela)->isVisible(), caso.mostrar);
        EXPECT_EQ(janela.height(), caso.altura) << caso.mostrar;
        // Without the button, the window's edge must cut above the button's bottom, leaving no
        // empty row below the message.
        EXPECT_EQ(botao(janela)->geometry().bottom() < janela.height(), caso.mostrar) << "button row inside";
    }
}

TEST(JanelaFormularioDialogo, CancelarEscreveCancelandoEMarca)
{
    JanelaFormularioDialogo janela;
    // A message is already in place, so the test shows that the press replaces it.
    janela.setLblMensagem(QStringLiteral("Lendo linha 12"));
    janela.setIc_MostrarBotaoCancelamento(true);
    janela.Show();
    QTest::mouseClick(botao(janela), Qt::LeftButton);
    EXPECT_EQ(rotulo(janela, "LblMensagem")->text(), QStringLiteral("Cancelando."));
    EXPECT_TRUE(janela.Ic_Cancelar());
    EXPECT_TRUE(janela.isVisible());
    // Taking the button away must not take back the request, which the task may not have read yet.
    janela.setIc_MostrarBotaoCancelamento(false);
    EXPECT_TRUE(janela.Ic_Cancelar());
}
