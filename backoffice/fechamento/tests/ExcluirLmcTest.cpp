/*
 * Runs the screen that deletes a day's LMC pages against a prepared database and checks its
 * answer, task pictures, text, height and the pages left. SetUp first generates the pages of days
 * 1 and 2 through BOFecDiario. The cases then vary the fuel flag and the last closing date by SQL,
 * reload the company and only then open the screen.
 */
#include "LivroNaRetaguarda.h"

#include "BOFecDiario.h"
#include "ExcluirLmc.h"

namespace {

class ExcluirLmcTest : public LivroNaRetaguarda {
protected:
    void SetUp() override
    {
        LivroNaRetaguarda::SetUp();
        // A skip raised in the base SetUp ends only that function, so it is checked again here
        // before the database is used.
        if (IsSkipped())
            return;
        gerarPaginas(1);
        gerarPaginas(2);
    }
    void gerarPaginas(int d)
    {
        BOFecDiario fecDiario;
        fecDiario.setObBOSistema(&ModuleVarnelo::ObBOSistema());
        fecDiario.ObVO().Cd_PessoaUsuaria = 1;
        fecDiario.ObVO().Dt_FecDiario = dia(d);
        QString texto;
        ASSERT_TRUE(fecDiario.IncluirLmc(false, texto)) << texto.toStdString();
    }
    int32_t paginas(int d) { return contar(QStringLiteral("Lmc WHERE Dt_Lmc = ") + DialetoSql::date(dia(d))); }
};

TEST_F(ExcluirLmcTest, ComESemCombustivelEDiaFechado)
{
    const struct {
        const char* caso;
        bool combustivel, fechado;
        bool resultado;
        QStringList figuras;
        QString inicioDoTexto;
        int paginasDepois, altura;
    } casos[] = {
        {"com combustivel", true, false, true, {"verde"}, QString(), 0, 1100},
        {"sem combustivel", false, false, true, {}, QStringLiteral("antes"), 2, 850},
        {"dia fechado", true, true, false, {"vermelho"}, QStringLiteral("Erro no procedimento que Exclui LMC\r\n"), 2,
         1100},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Day 2 is reopened before its pages are counted. The first case leaves 0 pages, so the
        // second makes them again; the second leaves its 2 for the third.
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = ") + DialetoSql::date(dia(29, 2)));
        if (paginas(2) == 0)
            gerarPaginas(2);
        executar(QStringLiteral("UPDATE AtividadeEconomica SET Ic_VendeCombustiveis = %1").arg(c.combustivel ? 1 : 0));
        executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = ") +
                 DialetoSql::date(c.fechado ? dia(2) : dia(29, 2)));
        carregarEmpresa();
        ExcluirLmc tela;
        ASSERT_TRUE(tela.Mostrar());
        // The marker tells a text that was emptied (with fuel) from one never touched (without
        // fuel).
        QString texto = QStringLiteral("antes");
        EXPECT_EQ(tela.excluirLmc(dia(2), texto), c.resultado);
        EXPECT_EQ(figuras(tela.Grid()), c.figuras);
        // An empty expected start demands an empty text, since startsWith alone accepts anything
        // for it.
        EXPECT_TRUE(c.inicioDoTexto.isEmpty() ? texto.isEmpty() : texto.startsWith(c.inicioDoTexto))
            << texto.toStdString();
        EXPECT_EQ(paginas(2), c.paginasDepois);
        // One task row adds 250: 850 with none, 1100 with one.
        EXPECT_EQ(tela.Height(), c.altura);
        EXPECT_EQ(tela.windowTitle(), QStringLiteral("Excluindo LMC do dia 02/03/2024"));
    }
}

// The second day shows its task pending again before it runs, and its
// text holds that day's lines only.
TEST_F(ExcluirLmcTest, DoisDiasSeguidos)
{
    // Day 1 is closed and day 2 open, so the first deletion succeeds and the second is refused.
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = ") + DialetoSql::date(dia(1)));
    carregarEmpresa();
    ExcluirLmc tela;
    ASSERT_TRUE(tela.Mostrar());
    QString texto;
    EXPECT_TRUE(tela.excluirLmc(dia(2), texto)) << texto.toStdString();
    EXPECT_EQ(figuras(tela.Grid()), QStringList{"verde"});
    QStringList vistoNaPrimeiraPausa;
    // Only the first yield is kept; later ones would show the task already marked.
    relogio.aoCeder = [&] {
        if (vistoNaPrimeiraPausa.isEmpty())
            vistoNaPrimeiraPausa = figuras(tela.Grid());
    };
    EXPECT_FALSE(tela.excluirLmc(dia(1), texto));
    relogio.aoCeder = nullptr;
    EXPECT_EQ(vistoNaPrimeiraPausa, QStringList{"amarelo"});
    EXPECT_EQ(figuras(tela.Grid()), QStringList{"vermelho"});
    EXPECT_EQ(texto.count(QStringLiteral("Erro no procedimento que ")), 1) << texto.toStdString();
    EXPECT_EQ(paginas(1), 2);
    EXPECT_EQ(paginas(2), 0);
}

}  // namespace
