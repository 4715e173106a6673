/*
 * Runs the closing of day 31 in a child process that is killed at a named point, then checks that
 * the database reads as it did before and that a second run gives the full day. Parent and child
 * go through the same test body, and the step name decides which branch runs. The child gets its
 * database settings through environment variables, while the parent compares snapshots of the
 * tables taken before the kill, after it and after the rerun.
 */
#include "DiaDoLivroDeTeste.h"

#include "BOFecDiario.h"
#include "BOLmc.h"
#include "PassoMorto.h"

namespace {

// Passed to both matar and ehOPasso, so the two calls must keep sharing this one value.
const QString passoDoLivro = QStringLiteral("livro-do-dia");

// The worked day's fuel book killed part-way (SIGKILL at a named point) in
// a child process leaves nothing of the day; run again it gives the day.
class LivroInterrompidoTest : public DiaDoLivroDeTeste, public testing::WithParamInterface<const char*> {
protected:
    // Each key here is read back by the same name in apontarPeloAmbiente; cdBD travels as decimal
    // text and returns through toInt.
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
    // Static and given its BOSistema, so the child's own system and the fixture's run the
    // identical closing.
    static bool incluirNo(BOSistema& s, QString& texto)
    {
        BOFecDiario fechamento;
        fechamento.setObBOSistema(&s);
        fechamento.ObVO().Cd_PessoaUsuaria = 1;
        fechamento.ObVO().Dt_FecDiario = dia(31);
        return fechamento.IncluirLmc(false, texto);
    }
    // What the day leaves: pages, fuel-book entries, pending difference and stock rows.
    QStringList dia31()
    {
        // Values are kept as text with two decimals, so a count of 1 reads "1.00". Queries filter
        // on dates after day 30, which leaves out earlier days; those without %1 pass through
        // replace unchanged.
        QStringList estado;
        for (const char* consulta :
             {"SELECT COUNT(*) AS v FROM Lmc WHERE Dt_Lmc > %1", "SELECT COUNT(*) AS v FROM Cardex WHERE No_Tipo IN (11, 14, 21, 24)",
              "SELECT COALESCE(SUM(Qt_Unidade), 0) AS v FROM Cardex WHERE No_Tipo = 11", "SELECT Qt_Diferenca AS v FROM SisTubulacao",
              "SELECT COUNT(*) AS v FROM EstoqueSisTubulacao WHERE Dt_Estoque > %1",
              "SELECT COALESCE(SUM(Qt_Estoque), 0) AS v FROM EstoqueSisTubulacao WHERE Dt_Estoque > %1",
              "SELECT Qt_Estoque AS v FROM Produto WHERE Cd_Produto = 10"})
            estado << QString::number(numero(QString::fromLatin1(consulta).replace(QStringLiteral("%1"), sql(30))), 'f', 2);
        return estado;
    }
};

TEST_P(LivroInterrompidoTest, MortoNoMeioNadaFicaERefeitoDaODia)
{
    // Must come before the parent's part, or the child would start a kill of its own.
    if (teste::PassoMorto::ehOPasso(passoDoLivro)) {
        BOSistema filho;
        apontarPeloAmbiente(filho.ObVO());
        filho.AbrirConexao(QStringLiteral("Tela"));
        filho.ObBOEmpresaUsuaria().setObBOSistema(&filho);
        filho.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        filho.ObBOEmpresaUsuaria().Consultar();
        QString texto;
        incluirNo(filho, texto);
        FAIL() << "the step went past its point";
    }
    const QStringList antes = dia31();
    // The parent gives up its connection while the child works, and reopens it before the asserts
    // because dia31 queries through it.
    sistema.FecharConexao(QStringLiteral("Tela"));
    const teste::PassoMorto::Resultado r = teste::PassoMorto::matar(passoDoLivro, GetParam(), ambiente());
    sistema.AbrirConexao(QStringLiteral("Tela"));
    // Without a kill at the point, unchanged figures would prove nothing.
    ASSERT_TRUE(r.mortoNoPonto) << r.saida.toStdString();
    EXPECT_EQ(dia31(), antes);

    QString texto;
    ASSERT_TRUE(incluirNo(sistema, texto)) << texto.toStdString();
    // Same order as the queries in dia31: 1 page, 1 entry, 52 units, difference 148, 3 stock rows
    // totalling 30156, product stock 10052.
    EXPECT_EQ(dia31(), (QStringList{QStringLiteral("1.00"), QStringLiteral("1.00"), QStringLiteral("52.00"),
                                    QStringLiteral("148.00"), QStringLiteral("3.00"), QStringLiteral("30156.00"),
                                    QStringLiteral("10052.00")}));
}

// Test names use the index, giving ponto0 to ponto2, because GoogleTest does not accept the dots
// of the point names.
INSTANTIATE_TEST_SUITE_P(Pontos, LivroInterrompidoTest,
                         testing::Values("BOLmc.GerarLmcParaTodosProdutos.pagina",
                                         "BOLmc.CalcularEstoqueDeFechamento.lancamento",
                                         "BOEstoqueSisTubulacao.CalcularESalvarEstoqueTodosSistemasDeTubulacao.noFechamento"),
                         [](const testing::TestParamInfo<const char*>& i) { return "ponto" + std::to_string(i.index); });

}  // namespace
