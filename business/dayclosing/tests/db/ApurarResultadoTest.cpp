/*
 * Runs the result calculation of day 15 against a test database and compares the accounting
 * postings it leaves behind. Two table-driven tests wipe the day's rows before each case, insert
 * that case's rows, run the calculation and compare the whole list of postings. One covers runs
 * that pass, the other runs stopped by an error at a known step. A third test runs the calculation
 * twice over the same rows, to tell the postings that are rebuilt from those that must survive.
 */
#include "ResultadoDeTeste.h"

#include "Erro.h"
#include "ErroLancado.h"

#include <algorithm>
#include <functional>

namespace {

using teste::erroDe;

class ApurarResultadoTest : public ResultadoDeTeste {
protected:
    // The day's movements and postings gone, the company's options back.
    void limpar()
    {
        // Rows that point at others go first: receipts before the accounts they settle, expense
        // items before their expenses and those before their types. Produto is not touched, so a
        // case that changes a product has to be undone elsewhere.
        for (const char* tabela : {"Recebimento", "ContaAReceber", "Cardex", "ItemDespesa", "Despesa", "TipoDespesa",
                                   "LanContaContabil", "TipoRecebimento"})
            executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
        executar(QStringLiteral("DELETE FROM Pessoa WHERE Cd_Pessoa >= 7"));
        // Cases below switch the insolvency option off or set the interest account to 0; without
        // this reset the change would leak into the next case.
        empresa(QStringLiteral("Ic_LancarInadiplenciaPerdidaNoFechamentoDiario = 1, Cd_ContaContJurosRecebidos = 101"));
    }

    void apurar()
    {
        // A marker text, so that a run which writes or empties the text is noticed. A failed
        // ASSERT here leaves only this helper; the calling test goes on to its own comparisons.
        QString resultado = QStringLiteral("ANTES");
        ASSERT_TRUE(fec.ApurarResultado(resultado));
        EXPECT_EQ(resultado, QStringLiteral("ANTES")) << "a run that passes leaves the text alone";
    }
};

TEST_F(ApurarResultadoTest, LancamentosComoTabela)
{
    const QDateTime hoje = dia(15);
    const QString venda = QStringLiteral("VENDA (PV:2,499 - CM:2,100 = MC:0,399 * QT:1.000,000) GASOLINA COMUM");
    const struct {
        const char* nome;
        std::function<void()> preparar;
        // Each posting reads as kind, account, value and history; an empty list means that the run
        // must book nothing.
        std::vector<Postagem> esperadas;
    } casos[] = {
        {"nada a lancar", [] {}, {}},
        {"juros 0 nao lancam", [&] { recebimento(hoje, "0", "10"); }, {}},
        {"juros do dia somados",
         [&] {
             // 1.25 + 2.25 give a single posting of 3.5; the 9 received on day 14 stays out.
             recebimento(hoje, "1.25", "10");
             recebimento(hoje, "2.25", "10");
             recebimento(dia(14), "9", "10");
         },
         {{1, 101, "3.5", "JUROS RECEBIDOS CLIENTES DIVERSOS"}}},
        {"acrescimo e desconto do faturamento",
         [&] {
             // The last two values are the surcharge and the discount: 2 is booked as it is, 12.5
             // with its sign turned. Account 51 carries 7 and 7 but was issued on day 14, so it
             // adds nothing.
             contaAReceber(50, "100", hoje, Data::zero(), "2", "12.5");
             contaAReceber(51, "100", dia(14), Data::zero(), "7", "7");
         },
         {{2, 102, "2", "ACRÉSCIMO NO FATURAMENTO CLIENTES DIVERSOS"},
          {3, 103, "-12.5", "DESCONTO NO FATURAMENTO CLIENTES DIVERSOS"}}},
        {"insolvente com 30 de 100 pago",
         [&] {
             // The loss is what remains unpaid, 100 - 30 = 70, booked negative on the day of
             // insolvency and not on the day of issue.
             contaAReceber(50, "100", dia(1), hoje);
             recebimento(dia(2), "0", "30", 50);
         },
         {{4, 104, "-70", "INAD.CONTA:50, CL.:JOSE"}}},
        {"insolvente pago por inteiro",
         [&] {
             contaAReceber(50, "100", dia(1), hoje);
             recebimento(dia(2), "0", "100", 50);
         },
         {}},
        {"insolvente sem pagamento nao esconde os outros",
         [&] {
             // Account 50 has no receipt at all, so nothing paid has to count as 0 and the full
             // 100 is lost. Account 51 still follows with 80 - 30 = 50.
             contaAReceber(50, "100", dia(1), hoje, "0", "0", 4);
             contaAReceber(51, "80", dia(1), hoje);
             recebimento(dia(2), "0", "30", 51);
         },
         {{4, 104, "-100", "INAD.CONTA:50, ORIGEM:CHEQUE, CL.:JOSE"}, {4, 104, "-50", "INAD.CONTA:51, CL.:JOSE"}}},
        {"recebimento depois da insolvencia e recuperacao daquele dia",
         [&] {
             // Insolvent since day 10, so the loss is not booked again today; only the 40 received
             // today comes back, positive, on the account that losses use.
             contaAReceber(50, "100", dia(1), dia(10), "0", "0", 4);
             recebimento(hoje, "0", "40", 50);
         },
         {{5, 104, "40", "INAD.REC CONTA:50, ORIG.DE:CHEQUE, CL.:JOSE"}}},
        {"opcao desligada nao lanca insolvencia",
         [&] {
             empresa(QStringLiteral("Ic_LancarInadiplenciaPerdidaNoFechamentoDiario = 0"));
             contaAReceber(50, "100", dia(1), hoje);
             contaAReceber(51, "100", dia(1), dia(10));
             recebimento(hoje, "0", "40", 51);
             // A loss posting left by an earlier run of the same day must go even with the option
             // off.
             lancamento(900, 104, hoje, "-100", true, 4);
         },
         {}},
        {"margem de 1000 a 2,499 com custo 2,1", [&] { cardex(10, 20, 1000, 2.499, 2.1); },
         {{6, 201, "399", venda}}},
        {"margem abaixo de meio centavo nao lanca, devolucao lanca 0,00",
         [&] {
             // The margin is 1 * (1.004 - 1) = 0.004. The sale books nothing, while the return of
             // the same amount still books a posting of 0.
             cardex(10, 20, 1, 1.004, 1);
             cardex(20, 12, 1, 1.004, 1);
         },
         {{7, 202, "0", "DEV.VENDA (PV:1,004 - CM:1,000 = MC:0,004 * QT:1,000) OLEO 1L"}}},
        {"grupo de quantidade 0 primeiro nao esconde as margens",
         [&] {
             // Both rows share product, price and cost, so their quantities cancel to 0. That
             // group must be passed over without ending the walk, and product 20 still gives 2 *
             // (30 - 20) = 20.
             cardex(10, 20, 5, 2, 1);
             cardex(10, 20, -5, 2, 1);
             cardex(20, 20, 2, 30, 20);
         },
         {{6, 202, "20", "VENDA (PV:30,000 - CM:20,000 = MC:10,000 * QT:2,000) OLEO 1L"}}},
        {"devolucao de venda",
         [&] { cardex(20, 12, 3, 30, 20); },
         {{7, 202, "-30", "DEV.VENDA (PV:30,000 - CM:20,000 = MC:10,000 * QT:3,000) OLEO 1L"}}},
        {"sobra e perda de combustivel, nada da loja nem do que vale 0",
         [&] {
             // Each of the first two rows is worth 20 * 2.5 = 50, one booked as a gain and one as
             // a loss. The next two are worth 0 through quantity or cost, and product 20 is not
             // fuel.
             cardex(10, 11, 20, 0, 2.5);
             cardex(10, 21, 20, 0, 2.5);
             cardex(10, 11, 0, 0, 3);
             cardex(10, 21, 10, 0, 0);
             cardex(20, 11, 4, 0, 20);
         },
         {{8, 105, "-50", "PERDAS (CM:2,500 * QT:20,000) GASOLINA COMUM"},
          {8, 105, "50", "SOBRAS (CM:2,500 * QT:20,000) GASOLINA COMUM"}}},
        {"historicos das despesas",
         [&] {
             // Names are trimmed, and the expense's own description wins over its type. With no
             // supplier, invoice or description the history falls back to the type, ENERGIA.
             despesa("ABC LTDA ", 123, "ALUGUEIS", " ALUGUEL ", "800");
             despesa(nullptr, 0, "ENERGIA", nullptr, "120.5");
         },
         {{10, 301, "-800", "ABC LTDA-NF:123-ALUGUEL."}, {10, 301, "-120.5", "ENERGIA."}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        limpar();
        c.preparar();
        apurar();
        EXPECT_EQ(postagens(), c.esperadas);
    }
}

// A rerun rebuilds the day's postings under new numbers; the day's entries
// that the closing did not make, and other days' postings, stay.
TEST_F(ApurarResultadoTest, SegundaApuracaoRefazComNumerosNovos)
{
    recebimento(dia(15), "3.5", "10");
    cardex(20, 20, 2, 30, 20);
    despesa("ABC LTDA", 123, nullptr, "ALUGUEL", "800");
    lancamento(900, 301, dia(15), "-5", false);
    // Marked as made by the closing but dated day 14, so only its date protects it; 900, on the
    // day itself, is protected by its mark.
    lancamento(901, 301, dia(14), "-6", true, 10);
    apurar();
    const std::vector<Postagem> primeiras = postagens();
    const std::vector<int32_t> numeros1 = numeros(QStringLiteral("Fl_IncluidoPorFecDiario <> 0"));
    // Interest, margin and expense. Without this check two empty lists would compare equal further
    // down.
    ASSERT_EQ(primeiras.size(), 3u);
    apurar();
    EXPECT_EQ(postagens(), primeiras);
    const std::vector<int32_t> numeros2 = numeros(QStringLiteral("Fl_IncluidoPorFecDiario <> 0"));
    // The three rebuilt postings plus 901 of day 14.
    ASSERT_EQ(numeros2.size(), 4u);
    for (int32_t n : numeros1)
        EXPECT_EQ(std::count(numeros2.begin(), numeros2.end(), n), n == 901 ? 1 : 0) << n;
    EXPECT_EQ(numeros(QStringLiteral("Fl_IncluidoPorFecDiario = 0")), std::vector<int32_t>{900});
}

// A failing step raises through the run after the removal; what was booked
// before it stays, nothing after it is booked.
TEST_F(ApurarResultadoTest, PassoQueFalhaParaAApuracao)
{
    const struct {
        const char* nome;
        std::function<void()> preparar;
        int32_t numero;
        // Left empty where the wording is not checked, only the number and the source.
        QString descricao;
        QString passo;
        std::vector<Postagem> ficam;
    } casos[] = {
        {"juros com a conta da empresa 0",
         [&] {
             // Interest is the first step to book, so the expense added below is never reached and
             // no posting remains.
             empresa(QStringLiteral("Cd_ContaContJurosRecebidos = 0"));
             recebimento(dia(15), "3.5", "10");
             despesa("ABC LTDA", 123, nullptr, "ALUGUEL", "800");
         },
         ErroNumero::Validacao, QStringLiteral("Erro:\r01) É obrigatório informar o código da conta contábil."),
         QStringLiteral("IncluirVl_JurosRecLanContaContabil"), {}},
        {"produto vendido sem conta de margem",
         [&] {
             // The interest step has already booked its 3.5 when the margin step fails, and that
             // posting is not rolled back; the expense step does not run.
             executar(QStringLiteral("UPDATE Produto SET Cd_ContaMargemContribuicao = Null WHERE Cd_Produto = 20"));
             recebimento(dia(15), "3.5", "10");
             cardex(20, 20, 2, 30, 20);
             despesa("ABC LTDA", 123, nullptr, "ALUGUEL", "800");
         },
         ErroNumero::UsoInvalidoDeNull,
         QStringLiteral("O produto OLEO 1L, vendido no dia, não tem conta margem contribuição: informe a \"Conta "
                        "Margem Contrib.\" do produto em Cadastro › Produto / Serviço e feche o dia novamente."),
         QStringLiteral("IncluirVl_MargemContribuicaoContaContabil"),
         {{1, 101, "3.5", "JUROS RECEBIDOS CLIENTES DIVERSOS"}}},
        {"produto devolvido sem conta de margem",
         [&] {
             executar(QStringLiteral("UPDATE Produto SET Cd_ContaMargemContribuicao = Null WHERE Cd_Produto = 20"));
             cardex(20, 12, 1, 30, 20);
         },
         ErroNumero::UsoInvalidoDeNull,
         QStringLiteral("O produto OLEO 1L, devolvido no dia, não tem conta margem contribuição: informe a \"Conta "
                        "Margem Contrib.\" do produto em Cadastro › Produto / Serviço e feche o dia novamente."),
         QStringLiteral("IncluirVl_DevVendasLanContaContabil"), {}},
        {"item de despesa sem conta",
         [&] {
             recebimento(dia(15), "3.5", "10");
             despesa("ABC LTDA", 123, nullptr, "ALUGUEL", "800", QStringLiteral("Null"));
         },
         ErroNumero::UsoInvalidoDeNull, QString(), QStringLiteral("IncluirVl_DespesaLanContaContabil"),
         {{1, 101, "3.5", "JUROS RECEBIDOS CLIENTES DIVERSOS"}}},
        {"item de despesa sem valor",
         [&] { despesa("ABC LTDA", 123, nullptr, "ALUGUEL", "Null"); },
         ErroNumero::UsoInvalidoDeNull, QString(), QStringLiteral("IncluirVl_DespesaLanContaContabil"), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        limpar();
        // limpar() leaves products alone, so the account that an earlier case set to Null is
        // restored here.
        executar(QStringLiteral("UPDATE Produto SET Cd_ContaMargemContribuicao = 202 WHERE Cd_Produto = 20"));
        // Stands for an earlier run's posting. No case lists it among those that stay, which shows
        // that the removal comes before the failing step and is not undone by it.
        lancamento(900, 301, dia(15), "-1", true, 10);
        c.preparar();
        QString resultado = QStringLiteral("ANTES");
        const Erro e = erroDe([&] { fec.ApurarResultado(resultado); });
        EXPECT_EQ(e.numero(), c.numero);
        if (!c.descricao.isEmpty()) {
            EXPECT_EQ(e.descricao(), c.descricao);
        }
        // Each level adds its name to the end of the source as the error rises, so the failing
        // step comes just before ApurarResultado.
        EXPECT_TRUE(e.fonte().endsWith(QStringLiteral(" -> BOFecDiario.") + c.passo +
                                       QStringLiteral(" -> BOFecDiario.ApurarResultado")))
            << e.fonte().toStdString();
        // The message travels in the error alone; the text argument is untouched on failure too.
        EXPECT_EQ(resultado, QStringLiteral("ANTES"));
        EXPECT_EQ(postagens(), c.ficam) << "the earlier posting 900 removed";
        EXPECT_EQ(sistema.ObVO().ConnectionDb().State(), db::adStateOpen) << "the screen's connection is kept";
    }
}

}  // namespace
