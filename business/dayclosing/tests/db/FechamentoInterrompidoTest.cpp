#include "DiaTrabalhadoDeTeste.h"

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
        const int lancamento =
            ler(QStringLiteral("SELECT Cd_LancamentoCardex AS v FROM ItemCupomFiscal WHERE No_CupomFiscal = 2")).paraLong();
        executar(QStringLiteral("UPDATE ItemCupomFiscal SET Cd_LancamentoCardex = NULL WHERE No_CupomFiscal = 2"));
        executar(QStringLiteral("DELETE FROM Cardex WHERE Cd_LancamentoCardex = %1").arg(lancamento));
    }
    QMap<QString, QString> ambiente() const
    {
        return {{QStringLiteral("VEXO_PASSO_CD_BD"), QString::number(banco.cdBD())},
                {QStringLiteral("VEXO_PASSO_PROVIDER"), banco.provider()},
                {QStringLiteral("VEXO_PASSO_SERVIDOR"), banco.servidor()},
                {QStringLiteral("VEXO_PASSO_BANCO"), banco.nomeBanco()},
                {QStringLiteral("VEXO_PASSO_USUARIO"), banco.usuario()},
                {QStringLiteral("VEXO_PASSO_SENHA"), banco.senha()}};
    }
    static void apontarPeloAmbiente(VOSistema& s)
    {
        s.Cd_BD = static_cast<CdBancoDadosEnum>(teste::PassoMorto::valor(QStringLiteral("VEXO_PASSO_CD_BD")).toInt());
        s.Provider = teste::PassoMorto::valor(QStringLiteral("VEXO_PASSO_PROVIDER"));
        s.ServidorBd = teste::PassoMorto::valor(QStringLiteral("VEXO_PASSO_SERVIDOR"));
        s.Nm_BancoDeDados = teste::PassoMorto::valor(QStringLiteral("VEXO_PASSO_BANCO"));
        s.Nm_UsuarioBD = teste::PassoMorto::valor(QStringLiteral("VEXO_PASSO_USUARIO"));
        s.Ds_SenhaDB = teste::PassoMorto::valor(QStringLiteral("VEXO_PASSO_SENHA"));
    }
};

TEST_P(FechamentoInterrompidoTest, MortoNoMeioODiaFicaAbertoInteiro)
{
    if (teste::PassoMorto::ehOPasso(passoDoFechamento)) {
        BOSistema filho;
        apontarPeloAmbiente(filho.ObVO());
        filho.ObBOEmpresaUsuaria().setObBOSistema(&filho);
        filho.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        filho.AbrirConexao(QStringLiteral("Tela"));
        filho.ObBOEmpresaUsuaria().Consultar();
        filho.FecharConexao(QStringLiteral("Tela"));
        QString texto;
        FechamentoDoDia(filho).fecharDia(dia(31), false, texto);
        FAIL() << "the run went past its point";
    }
    const QStringList antes = estadoDoDia();
    sistema.FecharConexao(QStringLiteral("Tela"));
    const teste::PassoMorto::Resultado r = teste::PassoMorto::matar(passoDoFechamento, GetParam(), ambiente());
    sistema.AbrirConexao(QStringLiteral("Tela"));
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_EQ(estadoDoDia().join(QLatin1Char('\n')).toStdString(), antes.join(QLatin1Char('\n')).toStdString());

    QString texto;
    QStringList relatos;
    ASSERT_TRUE(fechar(sistema, texto, &relatos)) << texto.toStdString();
    EXPECT_EQ(texto.toStdString(), "Realizado com sucesso!");
    EXPECT_EQ(postagens().join(QLatin1Char('|')).toStdString(),
              "6 201 1198.8 VENDA (PV:5,899 - CM:4,900 = MC:0,999 * QT:1.200,000) GASOLINA COMUM|"
              "8 105 254.8 SOBRAS (CM:4,900 * QT:52,000) GASOLINA COMUM");
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM ItemCupomFiscal WHERE Cd_LancamentoCardex IS NULL")).paraLong(), 0);
    EXPECT_EQ(ultimoFechamento(), dia(31));
}

INSTANTIATE_TEST_SUITE_P(Pontos, FechamentoInterrompidoTest,
                         testing::Values("FechamentoDoDia.antesDoPasso9", "ReparoSemCardex.repararItem.lancado",
                                         "DALFecDiario.AtualizaEstoqueCardex",
                                         "ApuracaoDoResultado.ApurarResultado.removidos",
                                         "FechamentoDoDia.registroGravado"),
                         [](const testing::TestParamInfo<const char*>& i) { return "ponto" + std::to_string(i.index); });

}  // namespace
