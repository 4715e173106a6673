/*
 * Runs the screen that generates a day's LMC pages on the fuel-book day and checks the five tasks'
 * pictures, the text handed back and the pages stored. Tests spoil the good day by SQL before the
 * run, or act during it through the hook relogio.aoCeder, which is called when the run yields.
 * That hook serves to cancel a run, to look at it half done and to try a second screen meanwhile.
 * Pages of the day are removed before it is generated again, because a day already in the book is
 * refused.
 */
#include "LivroNaRetaguarda.h"

#include "CheckBox.h"
#include "ErroLancado.h"
#include "ExcluirLmc.h"
#include "GerarLmc.h"

#include <QPushButton>

namespace {

class GerarLmcTest : public LivroNaRetaguarda {
protected:
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns bool.
    bool gerar(GerarLmc& tela, QString& texto, int d = 1)
    {
        EXPECT_TRUE(tela.Mostrar());
        return tela.gerarLmc(dia(d), texto);
    }
};

// In task order, so task n is Tarefas[n - 1]; the failure cases build their expected texts from
// it.
const QStringList Tarefas{
    QStringLiteral("Confere seqüência de abastecimentos"),
    QStringLiteral("Verifica baixa de abastecimento em duplicidade"),
    QStringLiteral("Verifica integridade referencial em item de cupom fiscal e abastecimento"),
    QStringLiteral("Verifica quantidade baixada em item de cupom e abastecimento"),
    QStringLiteral("Inclui LMC"),
};

TEST_F(GerarLmcTest, DiaBomGeraAsDuasPaginas)
{
    GerarLmc tela;
    QString texto;
    EXPECT_TRUE(gerar(tela, texto)) << texto.toStdString();
    EXPECT_EQ(texto, QString());
    EXPECT_EQ(paginasDoDia(), 2);
    EXPECT_EQ(textos(tela.Grid()), Tarefas);
    EXPECT_EQ(figuras(tela.Grid()), QStringList(5, QStringLiteral("verde")));
    EXPECT_EQ(tela.windowTitle(), QStringLiteral("Gerando LMC para o dia 01/03/2024"));
    // Five task rows of 250 on top of the 1350 the screen has without tasks: 1350 + 1250 = 2600.
    EXPECT_EQ(tela.Height(), 2600);
    EXPECT_EQ(tela.Grid().height(), Twips::pixels(1700));
}

// Each case spoils the good day its way; the tasks' pictures, the day's
// text and the pages of the day follow.
struct DiaEstragado {
    const char* caso;
    const char* estrago;  // SQL
    // True ticks the box that ignores totaliser differences, by a click after the screen is shown.
    bool ignorar;
    QStringList figuras;
    // Empty also means that the run must answer true; otherwise the answer must be false.
    QString inicioDoTexto;
    int paginas;
};
// googletest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const DiaEstragado& d, std::ostream* saida) { *saida << d.caso; }

class GerarLmcFalhaTest : public GerarLmcTest, public ::testing::WithParamInterface<DiaEstragado> {};

const QString ErroNa = QStringLiteral("Erro no procedimento que ");
// Nozzle 10's second dispensing ends 50 l past its litres.
const char* const QuebraDaSequencia =
    "UPDATE Abastecimento SET No_EncerranteFechamento = No_EncerranteFechamento + 50 WHERE Cd_Abastecimento = 2";

TEST_P(GerarLmcFalhaTest, FigurasTextoEPaginas)
{
    const DiaEstragado& c = GetParam();
    // The day is spoiled before the screen exists, so the whole run sees the damage.
    executar(QLatin1String(c.estrago));
    GerarLmc tela;
    ASSERT_TRUE(tela.Mostrar());
    if (c.ignorar)
        QTest::mouseClick(tela.controle<CheckBox>("Ic_IgnorarDiferencaEntreEncerrantesEQuantidadeVendida"),
                          Qt::LeftButton);
    QString texto;
    EXPECT_EQ(tela.gerarLmc(dia(1), texto), c.inicioDoTexto.isEmpty());
    EXPECT_EQ(figuras(tela.Grid()), c.figuras);
    EXPECT_TRUE(texto.startsWith(c.inicioDoTexto)) << texto.toStdString();
    EXPECT_EQ(paginasDoDia(), c.paginas);
}

// The duplicate item sells 0 l of dispensing 1, so the quantity sold stays at 100 l and only task
// 2 turns red. Without the 100 cm row, the 5,900 l in tank 1 are read from the 10 cm row as 1,000
// l, and 1,000 - 5,900 gives the -4.900,0 in the text. Only gasoline is spoiled there, yet the
// diesel page goes too. In the broken sequence, dispensing 2 ends at 10,350 instead of 10,300,
// which fails both task 1 and the generation unless the box is ticked.
INSTANTIATE_TEST_SUITE_P(
    Casos, GerarLmcFalhaTest,
    ::testing::Values(
        DiaEstragado{"baixa em duplicidade: a geracao segue",
                     "INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                     "No_Item, Cd_Produto, Qt_Unidade, Cd_Abastecimento) VALUES (1, 1, 1, '2024-03-01 00:00:00', "
                     "9, 10, 0, 1)",
                     false,
                     {"verde", "vermelho", "verde", "verde", "verde"},
                     ErroNa + Tarefas[1] + QStringLiteral("\r\nO abastecimento :1 foi baixado em duplicidade"),
                     2},
        DiaEstragado{"pagina reprovada: retirada logo depois",
                     "DELETE FROM MedidaTanque WHERE Tp_MedidaTanque = 1 AND Qt_Centimetros = 100",
                     false,
                     {"verde", "verde", "verde", "verde", "vermelho"},
                     ErroNa + Tarefas[4] +
                         QStringLiteral("\r\nProduto:GASOLINA COMUM - O total de perda/sobra (-4.900,0)"),
                     0},
        DiaEstragado{"sequencia quebrada e a caixa marcada: paginas sem comparar os bicos",
                     QuebraDaSequencia,
                     true,
                     {"verde", "verde", "verde", "verde", "verde"},
                     QString(),
                     2},
        DiaEstragado{"sequencia quebrada sem a caixa",
                     QuebraDaSequencia,
                     false,
                     {"vermelho", "verde", "verde", "verde", "vermelho"},
                     ErroNa + Tarefas[0],
                     0}));

// A withdrawal that fails after a page failed its rules leaves no page of
// the day either: the generation and the withdrawal are one transaction.
TEST_F(GerarLmcTest, ErroNaRetiradaNaoDeixaPaginaDoDia)
{
    // Makes the gasoline page fail its rules, which leads the run to the withdrawal that is
    // refused next.
    executar(QStringLiteral("DELETE FROM MedidaTanque WHERE Tp_MedidaTanque = 1 AND Qt_Centimetros = 100"));
    recusar(QStringLiteral("BEFORE DELETE ON Lmc"));
    GerarLmc tela;
    QString texto;
    const Erro e = teste::erroDe([&] { gerar(tela, texto); });
    EXPECT_TRUE(e.descricao().contains(QStringLiteral("recusado"))) << e.descricao().toStdString();
    EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> , vexo.GerarLmc, "))) << e.fonte().toStdString();
    // The delete was refused, so a count of 0 can only come from undoing the inserts.
    EXPECT_EQ(paginasDoDia(), 0);
    // The error leaves the run before task 5 gets its outcome, so its row stays pending.
    EXPECT_EQ(figuras(tela.Grid()), (QStringList{"verde", "verde", "verde", "verde", "amarelo"}));
}

TEST_F(GerarLmcTest, EmpresaSemCombustivelNaoTemTarefa)
{
    semCombustivel();
    GerarLmc tela;
    // With no task to run the answer is true and the caller's text is left as it was.
    QString texto = QStringLiteral("antes");
    EXPECT_TRUE(gerar(tela, texto));
    EXPECT_EQ(texto, QStringLiteral("antes"));
    // The one row left is not a task: the grid has one row more than it has tasks.
    EXPECT_EQ(tela.Grid().Rows(), 1);
    EXPECT_EQ(tela.Height(), 1350);
    EXPECT_EQ(paginasDoDia(), 0);
}

// The cancel is taken where the run lets events run: after a task's row
// is painted, or inside the generation when the connection opens.
TEST_F(GerarLmcTest, Cancelamento)
{
    const struct {
        const char* caso;
        // Asked while the run goes on; the cancel is taken once it answers true.
        std::function<bool(GerarLmc&)> quando;
        QStringList figuras;
        int paginas;
    } casos[] = {
        {"depois da tarefa 2 marcada", [](GerarLmc& t) { return t.tarefa(2).No_Estado == EstadoTarefaConcluida; },
         {"verde", "verde", "amarelo", "amarelo", "amarelo"}, 0},
        {"durante a tarefa 5",
         [](GerarLmc& t) {
             // Task 4 done and a connection open together place the cancel inside task 5. The
             // pages are still stored, 2 of them, though the row stays pending and the answer is
             // false.
             return t.tarefa(4).No_Estado == EstadoTarefaConcluida
                 && !ModuleVarnelo::ObBOSistema().ObVO().Nm_MetodoAbriuConexao.isEmpty();
         },
         {"verde", "verde", "verde", "verde", "amarelo"}, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The pass before ends with a full generation, so its pages must go first.
        executar(QStringLiteral("DELETE FROM Lmc WHERE Dt_Lmc = ") + DialetoSql::date(dia(1)));
        GerarLmc tela;
        cancelarQuando(tela, [&] { return c.quando(tela); });
        QString texto;
        EXPECT_FALSE(gerar(tela, texto));
        EXPECT_TRUE(m_cancelou);
        EXPECT_EQ(figuras(tela.Grid()), c.figuras);
        EXPECT_EQ(texto, QString());
        EXPECT_EQ(paginasDoDia(), c.paginas);
        // Dropped here so that the second run below goes through without the cancel condition,
        // which also refers to this pass's screen.
        relogio.aoCeder = nullptr;
        // A click left from before is undone by the next run, here of the
        // day again once its pages are gone (a day in the book is refused).
        tela.cmdCancelar_Click();
        executar(QStringLiteral("DELETE FROM Lmc WHERE Dt_Lmc = ") + DialetoSql::date(dia(1)));
        EXPECT_TRUE(gerar(tela, texto)) << texto.toStdString();
    }
}

// While one day runs (its yields keep the menus live) no other day task
// of the program starts.
TEST_F(GerarLmcTest, OutroDiaEmAndamentoRecusado)
{
    // Both screens exist before the run, so the attempt inside the hook consists of the call to
    // excluirLmc alone.
    GerarLmc tela;
    ExcluirLmc outra;
    ASSERT_TRUE(outra.Mostrar());
    Erro recusa;
    bool tentou = false;
    relogio.aoCeder = [&] {
        // Waits until task 1 is done, which proves that the run is under way, and tries once.
        if (tentou || tela.tarefa(1).No_Estado != EstadoTarefaConcluida)
            return;
        // Set before the call, so that a yield inside it could not start a second attempt.
        tentou = true;
        QString texto;
        // The error is caught inside the hook; otherwise it would pass through the run of the
        // first screen and end it.
        recusa = teste::erroDe([&] { outra.excluirLmc(dia(1), texto); });
    };
    QString texto;
    EXPECT_TRUE(gerar(tela, texto));
    EXPECT_EQ(recusa.numero(), ErroNumero::RegraDeNegocio);
    EXPECT_EQ(recusa.descricao(),
              QStringLiteral("Já existe um processamento diário em andamento, aguarde o seu término."));
    EXPECT_EQ(recusa.fonte(), QStringLiteral(" -> , vexo.Abrir, "));
    EXPECT_EQ(paginasDoDia(), 2);
    // The refusal comes before the other screen marks anything, so its task is still pending.
    EXPECT_EQ(figuras(outra.Grid()), QStringList{"amarelo"});
    relogio.aoCeder = nullptr;
    EXPECT_TRUE(outra.excluirLmc(dia(1), texto)) << "free again once the run ended";
    EXPECT_EQ(paginasDoDia(), 0);
}

// The state pictures from the shared folder; a missing one gives the cell
// its colour, over whatever picture it already shows.
TEST_F(GerarLmcTest, FigurasECoresDosEstados)
{
    // A cell is compared as picture name and colour; an empty colour means that the picture alone
    // shows the state.
    const Celula amarelo{QStringLiteral("amarelo"), {}}, verde{QStringLiteral("verde"), {}},
        vermelho{QStringLiteral("vermelho"), {}};
    const QString claroAmarelo = QStringLiteral("#ffff80"), claroVerde = QStringLiteral("#80ff80"),
                  claroVermelho = QStringLiteral("#ff8080");
    const struct {
        const char* caso;
        QStringList ausentes;
        Celula pendente, concluida, comErro;
    } casos[] = {
        {"as tres", {}, amarelo, verde, vermelho},
        {"nenhuma", {"amarelo", "verde", "vermelho"}, {{}, claroAmarelo}, {{}, claroVerde}, {{}, claroVermelho}},
        {"sem verde.bmp", {"verde"}, amarelo, {QStringLiteral("amarelo"), claroVerde}, vermelho},
    };
    // Selling dispensing 1 twice turns task 2 red, so one run shows a finished task in row 1 and a
    // failed one in row 2.
    executar(QStringLiteral("INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, "
                            "No_Item, Cd_Produto, Qt_Unidade, Cd_Abastecimento) VALUES (1, 1, 1, %1, 9, 10, 0, 1)")
                 .arg(DialetoSql::date(dia(1))));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // All three pictures are put back first, since the pass before may have removed some.
        for (const char* nome : {"amarelo", "verde", "vermelho"})
            figura(QLatin1String(nome));
        for (const QString& nome : c.ausentes)
            semFigura(nome);
        // Pages are generated even though task 2 fails, so those of the pass before must go.
        executar(QStringLiteral("DELETE FROM Lmc WHERE Dt_Lmc = ") + DialetoSql::date(dia(1)));
        GerarLmc tela;
        ASSERT_TRUE(tela.Mostrar());
        // Read before the run, while row 3 is still pending.
        EXPECT_EQ(celula(tela.Grid(), 3), c.pendente);
        QString texto;
        EXPECT_FALSE(tela.gerarLmc(dia(1), texto));
        // Without verde.bmp the row keeps the amarelo picture it had while pending and takes the
        // green colour over it.
        EXPECT_EQ(celula(tela.Grid(), 1), c.concluida);
        EXPECT_EQ(celula(tela.Grid(), 2), c.comErro);
    }
}

}  // namespace
