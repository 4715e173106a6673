/*
 * Runs the report entries of the main window's menu and checks the dialogs they ask, the arguments
 * their reports receive and the caption of the document shown. A Resposta pairs a dialog with the
 * keys that answer it; rodar queues these answers, runs the entry by keys or through its action,
 * and compares the dialogs really opened with the queued ones. Arguments come in through an
 * observer installed by the fixture and documents through the viewer, so both lists are emptied
 * before a run that should report. A cancelled run is judged by the document list not growing.
 */
#include "../../fechamento/tests/LivroNaRetaguarda.h"
#include "ComandosNaPrincipal.h"

#include "../../../reports/testsupport/VisualizadorQueGuarda.h"
#include "CaminhoNoMenu.h"
#include "ComandosDeRelatorio.h"
#include "ComboBox.h"
#include "Data.h"
#include "DialetoSql.h"
#include "Documento.h"

#include <QMenu>
#include <optional>

namespace {

// A modal the command shows and the keys that answer it.
struct Resposta {
    // A plain pointer that is read later, so the text must outlive the value; the names used here
    // are string literals.
    const char* dialogo;
    std::function<void()> teclas;
};

// Days are typed as ddmmaaaa: periodo("29022024", "01032024") asks for 29/02/2024 to 01/03/2024.
Resposta periodo(const char* inicio, const char* fim)
{
    return {"PeriodoDiaMesAno", periodoDigitado(inicio, fim)};
}
// Alt+C cancels the date and time dialogs. The input box and the customer filter are left by
// Escape instead, and the print options by Space on their Cancel button.
const Resposta periodoCancelado{"PeriodoDiaMesAno", [] { alt(Qt::Key_C); }};
// Types 08:00:00, moves on, types 09:30:00 and confirms. The report receives both as times on
// 01/01/1900, which is how the table below writes them.
const Resposta horario{"PeriodoHoraMinutoSegundo", [] {
                           digitarData(QStringLiteral("080000"));
                           proximo();
                           digitarData(QStringLiteral("093000"));
                           alt(Qt::Key_O);
                       }};
Resposta diaDigitado(const char* ddmmaaaa)
{
    // The lambda copies the pointer, not the digits, and runs when the dialog is open, after this
    // function has returned. The argument therefore has to be a literal or something equally
    // long-lived.
    return {"DiaMesAno", [ddmmaaaa] {
                digitarData(QLatin1String(ddmmaaaa));
                alt(Qt::Key_O);
            }};
}
const Resposta diaCancelado{"DiaMesAno", [] { alt(Qt::Key_C); }};
const Resposta horarioCancelado{"PeriodoHoraMinutoSegundo", [] { alt(Qt::Key_C); }};
// "Sim" under the page numbers, then Space on OK; two Tabs reach Cancel.
const Resposta opcoesSim{"OpcoesImpressaoLmc", [] {
                             teste::DigitacaoNoFoco::teclar(Qt::Key_Tab);
                             teste::DigitacaoNoFoco::teclar(Qt::Key_Space);
                         }};
// Space presses whatever has the focus, so the number of Tabs decides the outcome: one ends on OK,
// two on Cancel. A change in the dialog's tab order would turn one answer into the other.
const Resposta opcoesCanceladas{"OpcoesImpressaoLmc", [] {
                                    teste::DigitacaoNoFoco::teclar(Qt::Key_Tab);
                                    teste::DigitacaoNoFoco::teclar(Qt::Key_Tab);
                                    teste::DigitacaoNoFoco::teclar(Qt::Key_Space);
                                }};
// Answers a single input box. A range of accounts takes two of these in a row, conta("10") and
// then conta("11"), because the command asks for the ends separately.
Resposta conta(const char* numero)
{
    return {"CaixaDeEntrada", [numero] {
                teste::DigitacaoNoFoco::digitar(QLatin1String(numero));
                proximo();
            }};
}
const Resposta contaCancelada{"CaixaDeEntrada", [] { teste::DigitacaoNoFoco::teclar(Qt::Key_Escape); }};
// The customer filter: OK at once keeps "Todos"; three Tabs reach the
// signed-coupon box, whose Space clears "Todos"; two reach "Todos" itself.
const Resposta clientesTodos{"FiltroRelatorioClientes", [] { teste::DigitacaoNoFoco::teclar(Qt::Key_Return); }};
// The extra Space is what changes the argument: the report receives true here and false after
// clientesTodos.
const Resposta clientesAssinados{"FiltroRelatorioClientes", [] {
                                     for (int i = 0; i < 3; ++i)
                                         teste::DigitacaoNoFoco::teclar(Qt::Key_Tab);
                                     teste::DigitacaoNoFoco::teclar(Qt::Key_Space);
                                     teste::DigitacaoNoFoco::teclar(Qt::Key_Return);
                                 }};
const Resposta clientesNenhum{"FiltroRelatorioClientes", [] {
                                  teste::DigitacaoNoFoco::teclar(Qt::Key_Tab);
                                  teste::DigitacaoNoFoco::teclar(Qt::Key_Tab);
                                  teste::DigitacaoNoFoco::teclar(Qt::Key_Space);
                                  teste::DigitacaoNoFoco::teclar(Qt::Key_Return);
                              }};
const Resposta clientesCancelado{"FiltroRelatorioClientes", [] { teste::DigitacaoNoFoco::teclar(Qt::Key_Escape); }};

// Takes day, month, year, as dates are written in these tests, and turns them round for QDate.
// Without a time it gives midnight, so em(1, 3, 2024) is 01/03/2024 00:00:00.
QVariant em(int dia, int mes, int ano, QTime hora = QTime(0, 0))
{
    return Data::civil(QDate(ano, mes, dia), hora);
}
const QVariant primeiroDeMarco = em(1, 3, 2024);
// Some reports receive the last day up to its final second, others as plain midnight. Using this
// value or primeiroDeMarco as the second argument is how a row of the table says which.
const QVariant fimDoPrimeiroDeMarco = em(1, 3, 2024, QTime(23, 59, 59));

// One way of leaving a row's questions: its answers, and the box said.
struct Cancelamento {
    // Good answers may come before the one that cancels, such as a typed period followed by
    // horarioCancelado.
    std::vector<Resposta> respostas;
    // Without a value the command ends silently, and the test queues no box.
    std::optional<QString> aviso;
};
// Copies periodoCancelado while the file's constants are being initialised, which happens in the
// order they are written, so it has to stay below it.
const Cancelamento periodoAvisado{{periodoCancelado}, QStringLiteral("Relatório Cancelado pelo usuário")};
const Cancelamento diaAvisado{{diaCancelado}, QStringLiteral("Relatório Cancelado pelo usuário")};

// The main window over the fuel-book day of 01/03/2024 (company 1), each
// report's member arguments seen as it received them.
class ComandosDeRelatorioTest : public ComandosNaPrincipal<LivroNaRetaguarda> {
protected:
    void SetUp() override
    {
        ComandosNaPrincipal<LivroNaRetaguarda>::SetUp();
        if (IsSkipped())
            return;
        // The stock at a day rebuilds the open days' ledger, numbering its rows.
        executar(QStringLiteral("INSERT INTO SequenciadorGeral (Nm_Atributo, No_Sequencial) "
                                "VALUES ('Cd_LancamentoCardex', 1)"));
        // observar hands back the observer it replaces, which is kept for TearDown. The new one
        // captures this, so it must be gone before the test object is.
        m_anterior = ComandosDeRelatorio::observar([this](const QVariantList& a) { argumentos.push_back(a); });
        ASSERT_TRUE(ModuleVarnelo::ConsultarEmpresaUsuaria());
        ASSERT_TRUE(ModuleVarnelo::ConsultarAtividadeEconomica());
        janela->MDIForm_Load();
        janela->show();
        QApplication::setActiveWindow(janela.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
    }
    // After a skip SetUp returned before installing its observer and m_anterior was not set, so
    // putting it back would overwrite the current observer with an empty one.
    void TearDown() override
    {
        if (!IsSkipped())
            ComandosDeRelatorio::observar(m_anterior);
        ComandosNaPrincipal<LivroNaRetaguarda>::TearDown();
    }

    // The entry chosen by keys from the focused window: Alt+R, then down to
    // each menu of the path and into it, and Enter on the entry.
    void pelasTeclas(const std::vector<const char*>& caminho)
    {
        // A dialog from an earlier row may have taken the activation, so it is requested again
        // before the keys are sent.
        janela->activateWindow();
        // A failed ASSERT leaves this method only. rodar still goes on to its comparisons, so one
        // broken path can show up as several failures.
        ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get()));
        // Gives the key path the same starting widget whatever the previous row left focused.
        janela->seletorDeEmpresa().setFocus();
        alt(Qt::Key_R);
        auto* aberto = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(aberto, nullptr);
        ASSERT_EQ(aberto->objectName(), QStringLiteral("mnuRelatorio"));
        QMenu* ultimo = teste::percorrerMenu(*aberto, *janela->menuBar(), caminho);
        ASSERT_NE(ultimo, nullptr);
        QTest::keyClick(ultimo, Qt::Key_Return);
    }

    // The answers are queued before the entry starts, because its dialogs open one after another
    // while it is running and must find their keys waiting.
    void rodar(const char* entrada, const std::vector<const char*>& caminho, const std::vector<Resposta>& respostas)
    {
        QStringList dialogos;
        for (const Resposta& r : respostas) {
            responder(QLatin1String(r.dialogo), r.teclas);
            dialogos << QLatin1String(r.dialogo);
        }
        // The log of dialogs keeps growing over the rows; what comes after this position belongs
        // to the present run.
        const qsizetype antes = modais.executados().size();
        if (caminho.empty()) {
            // A hidden entry is disabled by its hiding; its action still runs.
            QAction* acao = janela->menuBar()->findChild<QAction*>(QLatin1String(entrada));
            // findChild gives null for a name that is not in the menu bar, so a renamed entry
            // stops here and not at the call on a null pointer.
            ASSERT_NE(acao, nullptr);
            acao->trigger();
        } else
            pelasTeclas(caminho);
        // Order counts as well as number. After a cancelled period this proves that no later
        // question was asked: the list must hold that one dialog and nothing more.
        EXPECT_EQ(modais.executados().mid(antes), dialogos);
        // A box that was expected but did not appear would still be waiting here.
        EXPECT_EQ(caixas.pendentes(), 0u);
    }

    teste::VisualizadorQueGuarda visualizador;
    std::vector<QVariantList> argumentos;

private:
    ComandosDeRelatorio::Observador m_anterior;
};

// Every report row of the menu: the entries shown chosen by keys, the
// hidden ones by their actions; the questions answered by keys; the report
// of its member shown with the arguments as asked (the whole days, the last
// to 23:59:59 with day bounds); each way of cancelling shows no report.
TEST_F(ComandosDeRelatorioTest, CadaLinhaDoMenu)
{
    // One row is a complete conversation with an entry. An entry may have several rows when its
    // argument depends on the answers, as mnuRelClientesGeral has.
    struct Caso {
        const char* entrada;
        std::vector<const char*> caminho;  // empty: hidden, run by its action
        std::vector<Resposta> respostas;
        const char* legenda;
        // Compared as a whole, in the order received: dates, flags or numbers, and empty where the
        // report takes none.
        QVariantList argumentos;
        std::vector<Cancelamento> cancelamentos;
    };
    // As an example, mnuRelAdmLMC asks a period and the print options and must pass on 29/02/2024,
    // 01/03/2024 and true. It is then cancelled twice: at the period, which brings a box, and at
    // the options, which brings none. The report by period and time is the other way round: silent
    // when the period is cancelled, with a box when the time is.
    const std::vector<Caso> casos = {
        {"mnuRelAdmAbaProdutividade", {}, {periodo("01032024", "01032024")}, "Produtividade Frentista",
         {primeiroDeMarco, primeiroDeMarco}, {periodoAvisado}},
        {"mnuRelAdmRecebimentoPorPeriodoAgrupadoPorDia",
         {"mnuRelAdmRecebimento", "mnuRelAdmRecebimentoPorPeriodoAgrupadoPorDia"},
         {periodo("01032024", "01032024")}, "Abastecimento agrupados por data",
         {primeiroDeMarco, fimDoPrimeiroDeMarco}, {periodoAvisado}},
        {"mnuRelAdmRecebimentoPorPeriodoAgrupadoPorProduto",
         {"mnuRelAdmRecebimento", "mnuRelAdmRecebimentoPorPeriodoAgrupadoPorProduto"},
         {periodo("01032024", "01032024")}, "Abastecimento agrupados por combustível",
         {primeiroDeMarco, fimDoPrimeiroDeMarco}, {periodoAvisado}},
        {"mnuRelAdmRecebimentoPorPeriodoEIntervaloDeHorario",
         {"mnuRelAdmRecebimento", "mnuRelAdmRecebimentoPorPeriodoEIntervaloDeHorario"},
         {periodo("01032024", "01032024"), horario}, "Abastecimento por perído e horário",
         {primeiroDeMarco, fimDoPrimeiroDeMarco, em(1, 1, 1900, QTime(8, 0)), em(1, 1, 1900, QTime(9, 30))},
         {{{periodoCancelado}, {}},
          {{periodo("01032024", "01032024"), horarioCancelado}, QStringLiteral("Relatório Cancelado pelo usuário")}}},
        {"mnuRelConciliacaoEstoquesDeCombustiveis", {"mnuRelConciliacaoEstoquesDeCombustiveis"},
         {periodo("01032024", "01032024")}, "Conciliação", {primeiroDeMarco, fimDoPrimeiroDeMarco}, {periodoAvisado}},
        {"mnuRelatorioContEstSomentePositivo", {"mnuRelatorioEstoque", "mnuRelatorioContEstSomentePositivo"},
         {diaDigitado("01032024")}, "Estoque (somente positivo)", {primeiroDeMarco, true, false}, {diaAvisado}},
        {"mnuRelatorioContEstSomenteNegativo", {"mnuRelatorioEstoque", "mnuRelatorioContEstSomenteNegativo"},
         {diaDigitado("01032024")}, "Estoque (somente negativo)", {primeiroDeMarco, false, true}, {diaAvisado}},
        {"mnuRelatorioContEstPositivoENegativo", {"mnuRelatorioEstoque", "mnuRelatorioContEstPositivoENegativo"},
         {diaDigitado("01032024")}, "Estoque", {primeiroDeMarco, true, true}, {diaAvisado}},
        {"mnuRelEstoqueCombustiveisAtual", {"mnuRelEstoqueCombustiveisAtual"}, {}, "Estoque Combustível", {}, {}},
        {"mnuRelAdmFatRelacaoFaturas", {}, {periodo("01032024", "01032024")}, "Faturamento (Sintético)",
         {primeiroDeMarco, primeiroDeMarco}, {periodoAvisado}},
        {"mnuRelClientesGeral", {}, {clientesTodos}, "Clientes (informações de comercialização)", {false},
         {{{clientesCancelado}, {}}, {{clientesNenhum}, {}}}},
        {"mnuRelClientesGeral", {}, {clientesAssinados}, "Clientes (informações de comercialização)", {true}, {}},
        {"mnuRelFiscalCuponsFiscais", {"mnuRelAdmCupomFiscal", "mnuRelFiscalCuponsFiscais"},
         {periodo("29022024", "01032024")}, "Cupons", {em(29, 2, 2024), primeiroDeMarco}, {periodoAvisado}},
        {"mnuRelAdmCupomFiscalGeralTodos",
         {"mnuRelAdmCupomFiscal", "mnuRelAdmCupomFiscalGeral", "mnuRelAdmCupomFiscalGeralTodos"},
         {periodo("01032024", "01032024")}, "Cupons", {primeiroDeMarco, primeiroDeMarco}, {periodoAvisado}},
        {"mnuRelAdmCupomFiscalServicoTodos",
         {"mnuRelAdmCupomFiscal", "mnuRelAdmCupomFiscalServico", "mnuRelAdmCupomFiscalServicoTodos"},
         {periodo("01032024", "01032024")}, "Cupons com serviços", {primeiroDeMarco, primeiroDeMarco}, {periodoAvisado}},
        {"mnuRelAdmCupomFiscalServicoSemEmissaoNF",
         {"mnuRelAdmCupomFiscal", "mnuRelAdmCupomFiscalServico", "mnuRelAdmCupomFiscalServicoSemEmissaoNF"},
         {periodo("01032024", "01032024")}, "Cupons com serviços sem emissão de nota fiscal",
         {primeiroDeMarco, primeiroDeMarco}, {periodoAvisado}},
        {"mnuRelAdmFatRelacaoCupons", {}, {conta("10"), conta("11")}, "Cupons Fiscais Faturado",
         {10, 11, QStringLiteral("REIMPRESSÃO"), true}, {{{contaCancelada}, QStringLiteral("Cancelado pelo usuário")}}},
        {"mnuRelAdmHistoricoPrecoCombustivel", {}, {periodo("01032024", "01032024")}, "Histórico de Preços",
         {primeiroDeMarco, primeiroDeMarco}, {periodoAvisado}},
        {"mnuRelFiscalKardex", {"mnuRelFiscalKardex"}, {periodo("01032024", "01032024")}, "Movimento Estoque",
         {primeiroDeMarco, primeiroDeMarco}, {periodoAvisado}},
        {"mnuRelAdmLMC", {"mnuRelAdmLMC"}, {periodo("29022024", "01032024"), opcoesSim}, "LMC",
         {em(29, 2, 2024), primeiroDeMarco, true},
         {periodoAvisado, {{periodo("29022024", "01032024"), opcoesCanceladas}, {}}}},
        {"mnuRelEstoqueCombustiveisPeriodo", {"mnuMovimentoCombustiveis", "mnuRelEstoqueCombustiveisPeriodo"},
         {periodo("01032024", "01032024")}, "Estoque Tanques", {primeiroDeMarco, primeiroDeMarco}, {periodoAvisado}},
        {"mnuRelAdmNotaEntradaPorPeriodoEmissao", {"mnuRelAdmNotaEntrada", "mnuRelAdmNotaEntradaPorPeriodoEmissao"},
         {periodo("01032024", "01032024")}, "Notas Fiscais de Entrada", {primeiroDeMarco, primeiroDeMarco},
         {periodoAvisado}},
        {"mnuRelAdmNotaEntradaPorPeriodoEntrega", {"mnuRelAdmNotaEntrada", "mnuRelAdmNotaEntradaPorPeriodoEntrega"},
         {periodo("01032024", "01032024")}, "Notas Fiscais de Entrada", {primeiroDeMarco, primeiroDeMarco},
         {periodoAvisado}},
        {"mnuRelAdmNotaSaida", {"mnuRelAdmNotaSaida"}, {periodo("01032024", "01032024")}, "Notas Fiscais Saída",
         {primeiroDeMarco, primeiroDeMarco}, {periodoAvisado}},
        {"mnuRelAdmPrecos", {"mnuRelPrecos", "mnuRelAdmPrecos"}, {}, "Produtos", {1}, {}},
        {"mnuRelAdmPrecosServicos", {"mnuRelPrecos", "mnuRelAdmPrecosServicos"}, {}, "Serviços", {}, {}},
        {"mnuRelAdmTransfEmbalagemAutomatica", {}, {},
         "Transferencia de Embalagem Automática", {}, {}},
        {"mnuRelAdmTransfEmbalagemTodas", {}, {},
         "Transferencia de Embalagem", {}, {}},
        {"mnuContVendaPorGrupoGeral", {}, {periodo("01032024", "01032024")}, "Vendas por grupo de mercadoria",
         {primeiroDeMarco, primeiroDeMarco}, {periodoAvisado}},
        {"mnuContVendaPorGrupoAgrupadoDia", {}, {periodo("01032024", "01032024")}, "Vendas diárias por grupo de mercadoria",
         {primeiroDeMarco, primeiroDeMarco}, {periodoAvisado}},
        {"mnuContVendaPorNaturezaGeral", {}, {periodo("01032024", "01032024")}, "Vendas por natureza de mercadoria",
         {primeiroDeMarco, primeiroDeMarco}, {periodoAvisado}},
        {"mnuContVendaPorNaturezaAgrupadoDia", {}, {periodo("01032024", "01032024")},
         "Vendas diárias por Natureza do Produto", {primeiroDeMarco, primeiroDeMarco}, {periodoAvisado}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        visualizador.documentos.clear();
        // Both lists start empty on each row, so the size of 1 checked below stands for this row's
        // report alone.
        argumentos.clear();
        rodar(c.entrada, c.caminho, c.respostas);
        // Has to be fatal, as front() on an empty list is undefined. It also ends the whole test,
        // so the rows after a failing one are not run.
        ASSERT_EQ(argumentos.size(), 1u);
        EXPECT_EQ(argumentos.front(), c.argumentos);
        ASSERT_EQ(visualizador.documentos.size(), 1u);
        EXPECT_EQ(visualizador.documentos.front()->legenda, QString::fromUtf8(c.legenda));
        for (const Cancelamento& k : c.cancelamentos) {
            if (k.aviso)
                caixas.esperar(informacao(*k.aviso, QStringLiteral("Cancelado")), vbOK);
            rodar(c.entrada, c.caminho, k.respostas);
            // Nothing is cleared between the report and its cancellations: a size still at 1 means
            // the cancelled run neither called the report nor showed a document.
            EXPECT_EQ(argumentos.size(), 1u);
            EXPECT_EQ(visualizador.documentos.size(), 1u);
        }
    }
}

// The hidden contribution margin: after the period, No reports at once; Yes
// first recalculates the ledger of the days after the last closing (a
// running stock written wrong put right), then reports; the period's cancel
// asks nothing more.
TEST_F(ComandosDeRelatorioTest, MargemPerguntaPeloRecalculo)
{
    // With the last closing on 29/02/2024, the day 01/03/2024 is open and falls within the
    // recalculation. The company is queried again because SetUp had read it before this update.
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(DialetoSql::date(em(29, 2, 2024).toDateTime())));
    ASSERT_TRUE(ModuleVarnelo::ConsultarEmpresaUsuaria());
    // The row stores a stock of 999 against an entry of 5. Its number, 9001, and the 999 together
    // let the test find it again and see whether it was rewritten.
    executar(QStringLiteral("INSERT INTO Cardex (Cd_PessoaUsuaria, Cd_LancamentoCardex, Cd_Produto, Dt_Emissao, No_Tipo,"
                            " Nm_Doc, Qt_Unidade, Qt_Estoque, Vl_Unitario, Vl_CustoMedio, Vl_CredIcmsMedio)"
                            " VALUES (1, 9001, 10, %1, 11, 'ENTRADA INVEN', 5, 999, 0, 4.9, 0)")
                 .arg(DialetoSql::date(em(1, 3, 2024).toDateTime())));
    const Caixa pergunta{QStringLiteral("Deseja recalcular preços de custo?"), QStringLiteral("Recalcular preço de custo"),
                         vbYesNo, vbQuestion, vbDefaultButton2};
    // Gives 1 while the row still holds 999 and 0 once it has been rewritten; being a lambda, it
    // asks the database anew at each call.
    const auto escritoErrado = [&] { return contar(QStringLiteral("Cardex WHERE Cd_LancamentoCardex = 9001 AND Qt_Estoque = 999")); };
    // No has to come first: Yes rewrites the row for good, and a later No could not show that it
    // leaves the wrong stock alone.
    for (const RespostaMsgBox resposta : {vbNo, vbYes}) {
        SCOPED_TRACE(resposta == vbYes ? "sim" : "não");
        visualizador.documentos.clear();
        argumentos.clear();
        caixas.esperar(pergunta, resposta);
        rodar("mnuRelGerMargemDeContribuicao", {}, {periodo("01032024", "01032024")});
        ASSERT_EQ(visualizador.documentos.size(), 1u);
        EXPECT_EQ(visualizador.documentos.front()->legenda, QStringLiteral("Margem de contribuição"));
        // The answer affects the ledger but not the report's arguments, so both rounds expect the
        // same period.
        EXPECT_EQ(argumentos, (std::vector<QVariantList>{{primeiroDeMarco, primeiroDeMarco}}));
        EXPECT_EQ(escritoErrado(), resposta == vbNo ? 1 : 0);
    }
    caixas.esperar(informacao(QStringLiteral("Relatório Cancelado pelo usuário"), QStringLiteral("Cancelado")), vbOK);
    // The recalculation question is not queued here, in keeping with a cancel that ends the
    // command. The 1 document left is the one from the Yes round.
    rodar("mnuRelGerMargemDeContribuicao", {}, {periodoCancelado});
    EXPECT_EQ(visualizador.documentos.size(), 1u);
}

}  // namespace
