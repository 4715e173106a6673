/*
 * Closes the worked day in a child process that is killed at a named point, then checks that the
 * day reads as it did before and that a new run closes it. One test body serves both processes:
 * the child takes the first branch and dies inside the closing, while the parent compares the day
 * before and after and closes it itself. Each value of the suite is the name of one stopping
 * point.
 */
#include "DiaTrabalhadoDeTeste.h"

#include "PassoEmOutroProcesso.h"
#include "PassoMorto.h"

namespace {

const QString passoDoFechamento = QStringLiteral("fechamento-do-dia");

// The worked day, one of its coupon items without its ledger entry so that
// step 2 has a repair to make, closed in a child process killed with
// SIGKILL at a named point: the day is left open whole and a new run then
// closes it as the worked day.
class FechamentoInterrompidoTest : public DiaTrabalhadoDeTeste, public testing::WithParamInterface<const char*> {
protected:
    void preparar() override
    {
        DiaTrabalhadoDeTeste::preparar();
        // The entry's code is read first, since the next statement clears it from the coupon item
        // and the DELETE could no longer name the entry.
        const int lancamento =
            ler(QStringLiteral("SELECT Cd_LancamentoCardex AS v FROM ItemCupomFiscal WHERE No_CupomFiscal = 2")).paraLong();
        executar(QStringLiteral("UPDATE ItemCupomFiscal SET Cd_LancamentoCardex = NULL WHERE No_CupomFiscal = 2"));
        executar(QStringLiteral("DELETE FROM Cardex WHERE Cd_LancamentoCardex = %1").arg(lancamento));
    }
};

TEST_P(FechamentoInterrompidoTest, MortoNoMeioODiaFicaAbertoInteiro)
{
    if (teste::PassoMorto::ehOPasso(passoDoFechamento)) {
        BOSistema filho;
        outraRetaguarda(filho);
        QString texto;
        FechamentoDoDia(filho).fecharDia(dia(31), false, texto);
        // Reached only in a child that was not killed at GetParam().
        FAIL() << "the run went past its point";
    }
    const QStringList antes = estadoDoDia();
    // The parent's connection stays closed while the child works on the same database, and is
    // opened again to read the day.
    sistema.FecharConexao(QStringLiteral("Tela"));
    const teste::PassoMorto::Resultado r = teste::PassoMorto::matar(
        passoDoFechamento, GetParam(), teste::PassoEmOutroProcesso::ambienteDoBanco(banco));
    sistema.AbrirConexao(QStringLiteral("Tela"));
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_EQ(estadoDoDia().join(QLatin1Char('\n')).toStdString(), antes.join(QLatin1Char('\n')).toStdString());

    QString texto;
    QStringList relatos;
    ASSERT_TRUE(fechar(sistema, texto, &relatos)) << texto.toStdString();
    EXPECT_EQ(texto.toStdString(), "Realizado com sucesso!");
    EXPECT_EQ(postagens().join(QLatin1Char('|')).toStdString(), postagensDoDia().toStdString());
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM ItemCupomFiscal WHERE Cd_LancamentoCardex IS NULL "
                                 "AND Ic_Excluido = 0")).paraLong(), 0);
    EXPECT_EQ(ultimoFechamento(), dia(31));
}

INSTANTIATE_TEST_SUITE_P(Pontos, FechamentoInterrompidoTest,
                         testing::Values("FechamentoDoDia.antesDoPasso9", "ReparoSemCardex.repararItem.lancado",
                                         "DALFecDiario.AtualizaEstoqueCardex",
                                         "ApuracaoDoResultado.ApurarResultado.removidos",
                                         "FechamentoDoDia.registroGravado",
                                         "BOFecDiario.AjustarDiferencaLmcEKardex.lancado"),
                         [](const testing::TestParamInfo<const char*>& i) { return "ponto" + std::to_string(i.index); });

}  // namespace
