#include "AndamentoGravado.h"
#include "RelogioFalso.h"

#include <gtest/gtest.h>

TEST(Andamento, PercentualComoOPadraoEscreve)
{
    const struct {
        double contador;
        double Max;
        const char* texto;
    } casos[] = {
        {1, 3, "33%"}, {2, 3, "67%"}, {1, 8, "13%"}, {1, 200, "1%"},
        {1, 1000, "%"}, {99999, 100000, "100%"}, {7, 10, "70%"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(Andamento::textoPercentual(caso.contador, caso.Max), QString::fromUtf8(caso.texto))
            << caso.contador << "/" << caso.Max;
}

// The shape of every long task: Max from the row count, then one step per row.
TEST(Andamento, PassoMostraBarraEPercentualAbaixoDoMaxERedesenhaSempre)
{
    RelogioFalso relogio;
    AndamentoGravado janela;
    janela.setProgressoMax(3);
    janela.chamadas.clear();
    for (int contador = 1; contador <= 3; ++contador)
        janela.mostrarPasso(contador);

    EXPECT_EQ(janela.chamadas, (QStringList{
                                   "Progresso.Value=1", "Percentual.Caption=33%", "Refresh",
                                   "Progresso.Value=2", "Percentual.Caption=67%", "Refresh",
                                   "Refresh",
                               }));
    EXPECT_EQ(relogio.vezesQueCedeu(), 3);
}

TEST(Andamento, SemPassosSoRedesenha)
{
    RelogioFalso relogio;
    AndamentoGravado janela;
    janela.setProgressoMax(0);
    janela.chamadas.clear();
    janela.mostrarPasso(1);
    EXPECT_EQ(janela.chamadas, QStringList{"Refresh"});
}

TEST(Andamento, CancelarPressionadoDuranteUmPassoFicaAteAJanelaSair)
{
    RelogioFalso relogio;
    AndamentoGravado janela;
    janela.setProgressoMax(5);
    int cedeu = 0;
    relogio.aoCeder = [&] {
        if (++cedeu == 2)
            janela.cmdCancelar_Click();
    };
    EXPECT_FALSE(janela.Ic_Cancelar());
    janela.mostrarPasso(1);
    EXPECT_FALSE(janela.Ic_Cancelar());
    janela.mostrarPasso(2);
    EXPECT_TRUE(janela.Ic_Cancelar());
    janela.mostrarPasso(3);
    janela.setIc_MostrarBotaoCancelamento(false);
    EXPECT_TRUE(janela.Ic_Cancelar());

    AndamentoGravado outra;
    EXPECT_FALSE(outra.Ic_Cancelar());
}

TEST(Andamento, BotaoCancelarMudaVisibilidadeEAltura)
{
    AndamentoGravado janela;
    EXPECT_FALSE(janela.Ic_MostrarBotaoCancelamento());
    janela.setIc_MostrarBotaoCancelamento(true);
    EXPECT_TRUE(janela.Ic_MostrarBotaoCancelamento());
    janela.setIc_MostrarBotaoCancelamento(false);
    EXPECT_FALSE(janela.Ic_MostrarBotaoCancelamento());
    EXPECT_EQ(janela.chamadas, (QStringList{"cmdCancelar.Visible=1,Height=2930", "cmdCancelar.Visible=0,Height=2400"}));
}

TEST(MensagemProcessamento, CancelarAcrescentaAoTextoACadaToqueEMarcaOCancelamento)
{
    MensagemProcessamentoGravada janela;
    const QString aguardando = QStringLiteral("Aguardando processamento SAGE. Cupom:123 16/12/2026 50,00");
    janela.setAcao(aguardando);
    EXPECT_FALSE(janela.Ic_Cancelado());
    janela.cmdCancelar_Click();
    EXPECT_EQ(janela.Acao(), aguardando + QStringLiteral(" - Cancelando."));
    EXPECT_TRUE(janela.Ic_Cancelado());
    janela.cmdCancelar_Click();
    EXPECT_EQ(janela.Acao(), aguardando + QStringLiteral(" - Cancelando. - Cancelando."));
    EXPECT_TRUE(janela.Ic_Cancelado());
}
