/*
 * Runs the main window's commands for the fuel book and the daily closing: generating, withdrawing
 * and printing pages, and closing days. The fixture brings the database to a state in which a run
 * succeeds; most tests then break one condition or choose a period, queue the expected boxes and
 * dialog answers, and fire the menu entry. Outcomes are read from the Lmc table, the last closed
 * day, the kept mails and reports, and the day's log. The clock's hook, relogio.aoCeder, lets a
 * test watch a run or step into it before it ends. Throughout, today is 5 March 2024 and the last
 * closed day is 29 February, unless a test changes it.
 */
#include "../../fechamento/tests/LivroNaRetaguarda.h"
#include "ComandosNaPrincipal.h"

#include "../../../reports/testsupport/VisualizadorQueGuarda.h"
#include "BOFecDiario.h"
#include "Documento.h"
#include "ErroLancado.h"
#include "RLLmc.h"
#include "VOFecDiario.h"

namespace {

const Caixa semDireito{QStringLiteral("Você não está autorizado a realizar esse procedimento"),
                       QStringLiteral("Procedimento não autorizado"), vbOKOnly, vbExclamation};
// Shared by the generation and the printing of the book, which refuse a reversed period with the
// same box.
const Caixa erroNaData{QStringLiteral("Data final nao pode ser menor que a inicial."), QStringLiteral("Erro na data"),
                       vbOKOnly, vbExclamation};
// Nozzle 10's first dispensing sold by a second coupon item as well.
const char* const BaixaEmDuplicidade =
    "INSERT INTO ItemCupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao, No_Item, Cd_Produto, "
    "Qt_Unidade, Cd_Abastecimento) VALUES (1, 1, 1, '2024-03-01 00:00:00', 9, 10, 0, 1)";
// Nozzle 10's second dispensing ends 50 l past its litres.
const char* const QuebraDaSequencia =
    "UPDATE Abastecimento SET No_EncerranteFechamento = No_EncerranteFechamento + 50 WHERE Cd_Abastecimento = 2";

// The fuel-book day of 01/03/2024 behind the main window, both pipe
// systems reconciled today unless a case takes one back.
class ComandosDoLivroTest : public ComandosNaPrincipal<LivroNaRetaguarda> {
protected:
    void SetUp() override
    {
        ComandosNaPrincipal<LivroNaRetaguarda>::SetUp();
        // As the base SetUp may skip the test, nothing below may touch the database in that case.
        if (IsSkipped())
            return;
        conciliar();
        // The day's coupon adds up to its items, as a sale leaves it.
        executar(QStringLiteral("UPDATE ItemCupomFiscal SET Vl_UnitVenda = 5, No_SitTributaria = '060', "
                                "Cd_Unidade = 'LT', No_TribIcms = 'F'"));
        // At a unit price of 5, a total of 3000 stands for 600 units. If the quantities of the
        // base day change, this total has to change with them.
        executar(QStringLiteral("UPDATE CupomFiscal SET Vl_TotalLiquido = 3000, Vl_Total = 3000"));
    }
    void conciliar()
    {
        // Clearing first lets the method be called again at will: RecusasDoLivro does so after
        // each case without piling up rows.
        executar(QStringLiteral("DELETE FROM ConciliacaoEstoqueSisTubulacao"));
        // Both rows are dated 5 March, the tests' today; the generation is refused when one of the
        // systems has no row for that day.
        for (int sistema : {1, 2})
            executar(QStringLiteral("INSERT INTO ConciliacaoEstoqueSisTubulacao (Cd_PessoaUsuaria, Cd_SisTubulacao, "
                                    "Dt_Conciliacao, Qt_Diferenca) VALUES (1, %1, '2024-03-05 08:00:00', 0)")
                         .arg(sistema));
    }
    int32_t paginas(int d, int mes = 3)
    {
        // contar takes the table name with the condition appended. A day that is fully written
        // counts 2, one page per fuel.
        return contar(QStringLiteral("Lmc WHERE Dt_Lmc = ") + DialetoSql::date(dia(d, mes)));
    }
    // Writes one page per fuel for 1 March up to the given day. Numbers go on from page 40, which
    // 29 February has: 1 March gets 41 and 3 March gets 43. Both fuels of a day share the number.
    void paginasAte(int ultimo)
    {
        for (int d = 1; d <= ultimo; ++d)
            for (int32_t produto : Combustiveis)
                executar(QStringLiteral("INSERT INTO Lmc (Cd_PessoaUsuaria, Cd_Produto, Dt_Lmc, No_Pagina) "
                                        "VALUES (1, %1, %2, %3)")
                             .arg(produto)
                             .arg(DialetoSql::date(dia(d)))
                             .arg(40 + d));
    }
    // The failure paragraph of a task on 01/03, as the day's check writes it.
    QString relato(const char* tarefa, bool (BOFecDiario::*verificar)(QString&))
    {
        // The expected text comes from running the same check on an object of its own, so the
        // tests do not copy its wording. The data must already be broken when this is called: a
        // check that passes fails the expectation below.
        BOFecDiario fecDiario;
        fecDiario.setObBOSistema(&ModuleVarnelo::ObBOSistema());
        fecDiario.ObVO().Cd_PessoaUsuaria = 1;
        fecDiario.ObVO().Dt_FecDiario = dia(1);
        QString texto;
        EXPECT_FALSE((fecDiario.*verificar)(texto));
        // The task name holds accented letters in UTF-8, hence fromUtf8; it must match the name
        // the run gives to the task.
        return QStringLiteral("Erro no procedimento que ") + QString::fromUtf8(tarefa) + QStringLiteral("\r\n") + texto;
    }
    // The task window's captions, each once, as the runs go.
    void seguirLegendas(const QString& janelaDaTarefa, const QString& inicio)
    {
        // The hook outlives this call, so the names are captured by value. Setting it replaces a
        // hook set earlier, and it must be set before the command is fired.
        relogio.aoCeder = [this, janelaDaTarefa, inicio] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == janelaDaTarefa && w->isVisible() && w->windowTitle().startsWith(inicio) &&
                    (legendas.isEmpty() || legendas.back() != w->windowTitle()))
                    legendas << w->windowTitle();
        };
    }
    QStringList legendas;
};

// Each refusal with its text, caption and icon, no page written or
// withdrawn.
TEST_F(ComandosDoLivroTest, RecusasDoLivro)
{
    const QString periodo = QStringLiteral("PeriodoDiaMesAno");
    // preparar breaks one condition and may be empty. An empty dialogo means the command must
    // refuse before it asks for a period; otherwise teclas answers that dialog.
    const struct {
        const char* caso;
        const char* entrada;
        std::function<void()> preparar;
        QString dialogo;
        std::function<void()> teclas;
        Caixa caixa;
    } casos[] = {
        {"geracao sem direito", "mnuLmcInclusao",
         [] { ModuleVarnelo::ObBOUsuario().ObVO().FlEFecDiario_I = Fl_OpcaoProibida; }, {}, {}, semDireito},
        {"um sistema sem conciliacao hoje", "mnuLmcInclusao",
         [this] { executar(QStringLiteral("DELETE FROM ConciliacaoEstoqueSisTubulacao WHERE Cd_SisTubulacao = 2")); },
         {}, {},
         critica(QStringLiteral("Antes de gerar o LMC é necessário fazer conciliação dos estoques dos tanques de "
                                "combustível"),
                 QStringLiteral("Fazer conciliação dos tanques"))},
        {"livro ate ontem", "mnuLmcInclusao", [this] { paginasAte(4); }, {}, {},
         critica(QStringLiteral("Lmc já foi gerado até 04/03/2024"), QStringLiteral("Lmc já foi gerado"))},
        {"geracao cancelada", "mnuLmcInclusao", {}, periodo, [] { alt(Qt::Key_C); },
         informacao(QStringLiteral("Fechamento Cancelado pelo usuário"), QStringLiteral("Cancelado"))},
        {"geracao de hoje", "mnuLmcInclusao", {}, periodo,
         [] {
             // 5 March is the first end date refused, since the book may go up to yesterday, 4
             // March.
             digitarData(QStringLiteral("05032024"));
             alt(Qt::Key_O);
         },
         exclamacao(QStringLiteral("É permitido gerar LMC até ontem, data iguais a hoje ou futura não é permitido."),
                    QStringLiteral("Data final inválida"))},
        {"geracao com o final antes do inicial", "mnuLmcInclusao", {}, periodo,
         [] {
             // The start is locked at 1 March, so an end of 28 February falls before it.
             digitarData(QStringLiteral("28022024"));
             alt(Qt::Key_O);
         },
         erroNaData},
        {"exclusao sem direito", "mnuLmcExclusao",
         [] { ModuleVarnelo::ObBOUsuario().ObVO().FlEFecDiario_E = Fl_OpcaoProibida; }, {}, {}, semDireito},
        {"exclusao de dia fechado", "mnuLmcExclusao", {}, periodo, [] { alt(Qt::Key_O); },
         exclamacao(QStringLiteral("Já foi feito fechamento diário até:29/02/2024, não é permitido excluir LMC depois "
                                   "do dia ter sido fechado, para excluir o LMC exclua o fechamento primeiro."),
                    QStringLiteral("Data inicial inválida"))},
        {"exclusao cancelada", "mnuLmcExclusao", {}, periodo, [] { alt(Qt::Key_C); },
         informacao(QStringLiteral("Cancelado pelo usuário"), QStringLiteral("Cancelado"))},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.preparar)
            c.preparar();
        // Counted after preparar, which may itself add pages, as in the case where the book
        // already reaches 4 March.
        const int32_t antes = contar(QStringLiteral("Lmc"));
        caixas.esperar(c.caixa, vbOK);
        escolher(c.entrada, c.dialogo, c.teclas);
        EXPECT_EQ(contar(QStringLiteral("Lmc")), antes);
        // From here on the case is undone: pages after 29 February go, both reconciliations return
        // and both rights are granted again. Without this, one case's condition would carry over
        // and could refuse the next for the wrong reason.
        executar(QStringLiteral("DELETE FROM Lmc WHERE Dt_Lmc > ") + DialetoSql::date(dia(29, 2)));
        conciliar();
        // Taken by reference, so the rights change in the user object that the commands consult.
        VOUsuario& usuario = ModuleVarnelo::ObBOUsuario().ObVO();
        usuario.FlEFecDiario_I = Fl_OpcaoPermitida;
        usuario.FlEFecDiario_E = Fl_OpcaoPermitida;
    }
}

// Three days from the day after the last page, the start locked.
TEST_F(ComandosDoLivroTest, GeracaoDeTresDias)
{
    caixas.esperar(informacao(QStringLiteral("LMC Gerado com sucesso."), QStringLiteral("Fechamento concluído")), vbOK);
    // The dialog must offer 1 to 4 March, with the start locked and the end free. Typing 3 March
    // as the end leaves the 4th without pages, which is checked below.
    escolher("mnuLmcInclusao", QStringLiteral("PeriodoDiaMesAno"),
             [] {
                 digitarData(QStringLiteral("03032024"));
                 alt(Qt::Key_O);
             },
             [](QDialog& d) { verPresets(d, {dia(1), dia(4), false, true}); });
    for (int d = 1; d <= 3; ++d)
        EXPECT_EQ(paginas(d), 2) << d;
    EXPECT_EQ(paginas(4), 0);
    EXPECT_EQ(ultimoFechamento().date(), dia(29, 2).date()) << "the book moves no closed day";
}

// A day whose check fails: its box, the mail with the closing's texts on
// Yes, the later days not run and no completion message.
TEST_F(ComandosDoLivroTest, GeracaoComFalhaNoPrimeiroDiaOfereceOCorreio)
{
    // The extra item has quantity 0, so it adds nothing to the coupon's total; what it brings is a
    // second sale of the same dispensing.
    executar(QLatin1String(BaixaEmDuplicidade));
    // The local variable hides the method of the same name, so the call needs this->. It comes
    // after the insert, because relato expects the check to fail.
    const QString relato = this->relato("Verifica baixa de abastecimento em duplicidade",
                                        &BOFecDiario::VerificarBaixaAbastecimentoDuplicidade);
    // No is the default button of this box; the test answers Yes to make the mail go out.
    caixas.esperar({QStringLiteral("O LMC NÃO foi Gerado com sucesso.\r\n\r\n") + relato +
                        QStringLiteral("\r\n\r\nDeseja enviar e-mail desse erro?"),
                    QStringLiteral("Erro no fechamento"), vbYesNo, vbQuestion, vbDefaultButton2},
                   vbYes);
    escolher("mnuLmcInclusao", QStringLiteral("PeriodoDiaMesAno"), [] {
        digitarData(QStringLiteral("03032024"));
        alt(Qt::Key_O);
    });
    // Three days were asked for and the first one fails, so the second and the third must have no
    // page.
    EXPECT_EQ(paginas(2), 0);
    EXPECT_EQ(paginas(3), 0);
    ASSERT_EQ(correios.size(), 1u);
    const Correio enviado = correio(correios[0]);
    EXPECT_EQ(enviado.assunto, QStringLiteral("Erro fechamento diário ") +
                                   ModuleVarnelo::ObBOSistema().ObBOEmpresaUsuaria().ObVO().Nm_Pessoa);
    // The mail names the failed day and repeats the box's report without its closing question.
    EXPECT_EQ(enviado.corpo, QStringLiteral("Erro no fechamento diário de:01/03/2024\r\n\r\n") + relato +
                                 QStringLiteral("\r\n\r\nANA SOUZA"));
}

// Three days after the last closed day, the latest first.
TEST_F(ComandosDoLivroTest, ExclusaoDeTresDiasDoMaisNovo)
{
    // Gives the command three open days to withdraw, 1 to 3 March, after the closed 29 February.
    paginasAte(3);
    seguirLegendas(QStringLiteral("ExcluirLmc"), QStringLiteral("Excluindo"));
    caixas.esperar(informacao(QStringLiteral("Exclusão do LMC concluída com sucesso."),
                              QStringLiteral("Exclusão de fechamento concluída")),
                   vbOK);
    // Here the locks are the reverse of the generation: the end is fixed at the last page, 3
    // March, and the start is free. Typing 1 March widens the range to three days.
    escolher("mnuLmcExclusao", QStringLiteral("PeriodoDiaMesAno"),
             [] {
                 digitarData(QStringLiteral("01032024"));
                 alt(Qt::Key_O);
             },
             [](QDialog& d) { verPresets(d, {dia(3), dia(3), true, false}); });
    for (int d = 1; d <= 3; ++d)
        EXPECT_EQ(paginas(d), 0) << d;
    // The closed day before the range keeps both its pages.
    EXPECT_EQ(paginas(29, 2), 2);
    // The captions prove the order, newest day first, so at each step the remaining pages run
    // without a gap up to the last one.
    EXPECT_EQ(legendas, (QStringList{QStringLiteral("Excluindo LMC do dia 03/03/2024"),
                                     QStringLiteral("Excluindo LMC do dia 02/03/2024"),
                                     QStringLiteral("Excluindo LMC do dia 01/03/2024")}));
}

// A company that never closed a day and has no page: the closing and the
// book start at its first day of movement, the reopening is refused.
TEST_F(ComandosDoLivroTest, EmpresaQueNuncaFechouComecaNoPrimeiroMovimento)
{
    // A zero date stands for no closed day, and the last line of the test checks that it is still
    // so.
    fecharAte(Data::zero());
    executar(QStringLiteral("DELETE FROM Lmc"));
    // This coupon of 27 February is the earliest movement, so it sets the start that both dialogs
    // must offer, while the end stays at yesterday, 4 March.
    executar(QStringLiteral("INSERT INTO CupomFiscal (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, Dt_Emissao) "
                            "VALUES (1, 1, 2, '2024-02-27 00:00:00')"));
    const Caixa cancelado = informacao(QStringLiteral("Fechamento Cancelado pelo usuário"), QStringLiteral("Cancelado"));
    caixas.esperar(cancelado, vbOK);
    // Cancelling is enough here: the test is about the dates offered, and nothing may be closed
    // before the next command looks for its own start.
    escolher("mnuMovFechamentoDiario", QStringLiteral("PeriodoFechamentoDiario"), [] { alt(Qt::Key_C); },
             [](QDialog& d) { verPresets(d, {dia(27, 2), dia(4), false, true}); });
    caixas.esperar(cancelado, vbOK);
    escolher("mnuLmcInclusao", QStringLiteral("PeriodoDiaMesAno"), [] { alt(Qt::Key_C); },
             [](QDialog& d) { verPresets(d, {dia(27, 2), dia(4), false, true}); });
    caixas.esperar(exclamacao(QStringLiteral("Não existe dia fechado para excluir o fechamento."),
                              QStringLiteral("Data inicial inválida")),
                   vbOK);
    // No dialog is named because the refusal comes before a period is asked.
    escolher("mnuMovExclusaoFechamentoDiario");
    EXPECT_TRUE(Data::ehZero(ultimoFechamento()));
}

// A broken totaliser sequence stops the closing unless "Ignorar erro
// sequencia encerrantes" is ticked.
TEST_F(ComandosDoLivroTest, FechamentoIgnorandoASequenciaDosEncerrantes)
{
    executar(QLatin1String(QuebraDaSequencia));
    // Built after the update, since the check must already find the broken sequence.
    const QString sequencia = relato("Confere seqüência de abastecimentos", &BOFecDiario::VerificarSequenciaDeAbastecimentos);
    // The order matters: the run without the tick leaves 1 March open, and so the second run can
    // close that same day.
    const struct {
        const char* caso;
        bool marcar;
        QDateTime fechadoAte;
    } casos[] = {{"sem a caixa", false, dia(29, 2)}, {"com a caixa", true, dia(1)}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (c.marcar)
            caixas.esperar(informacao(QStringLiteral("Fechamento concluído com sucesso."),
                                      QStringLiteral("Fechamento concluído")),
                           vbOK);
        else
            caixas.esperar({QStringLiteral("O Fechamento NÃO foi concluído com sucesso.\r\n\r\n") + sequencia +
                                QStringLiteral("\r\n\r\nDeseja enviar e-mail desse erro?"),
                            QStringLiteral("Erro no fechamento"), vbYesNo, vbQuestion, vbDefaultButton2},
                           vbNo);
        escolher("mnuMovFechamentoDiario", QStringLiteral("PeriodoFechamentoDiario"), [&] {
            digitarData(QStringLiteral("01032024"));
            // Moves the focus from the date to the box that ignores the sequence error. Space
            // ticks it in the second case; in the first the focus passes through and the box stays
            // clear.
            proximo();
            if (c.marcar)
                teste::DigitacaoNoFoco::teclar(Qt::Key_Space);
            alt(Qt::Key_O);
        });
        EXPECT_EQ(ultimoFechamento().date(), c.fechadoAte.date());
    }
    // The first case answers No to the offer of a mail, so none may have been sent.
    EXPECT_TRUE(correios.empty());
}

// A day run asked for while another runs is refused once and touches
// nothing; the first run goes on to its end.
TEST_F(ComandosDoLivroTest, SegundaRodadaDuranteOutraRecusada)
{
    // Tells the hook that the second run was already asked for; checked at the end too, as the
    // test would prove nothing if the hook had not found the task window.
    bool pediu = false;
    relogio.aoCeder = [&] {
        if (pediu)
            return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("GerarLmc") &&
                w->windowTitle().startsWith(QStringLiteral("Gerando"))) {
                // Set before the command is fired, because the hook may be called again while that
                // command runs, and it would then ask for another run within the first.
                pediu = true;
                // The answer is queued here, right before the closing is fired, as its dialog
                // opens inside the generation that is still under way.
                responder(QStringLiteral("PeriodoFechamentoDiario"), [] {
                    digitarData(QStringLiteral("01032024"));
                    alt(Qt::Key_O);
                });
                acionar("mnuMovFechamentoDiario");
            }
    };
    // Queued first because the refusal comes up in the middle of the generation, whose own message
    // follows at the end.
    caixas.esperar(critica(QStringLiteral("Já existe um processamento diário em andamento, aguarde o seu término."),
                           ModuleVarnelo::TituloAplicacao),
                   vbOK);
    caixas.esperar(informacao(QStringLiteral("LMC Gerado com sucesso."), QStringLiteral("Fechamento concluído")), vbOK);
    escolher("mnuLmcInclusao", QStringLiteral("PeriodoDiaMesAno"), [] {
        digitarData(QStringLiteral("01032024"));
        alt(Qt::Key_O);
    });
    EXPECT_TRUE(pediu);
    EXPECT_EQ(caixas.mostradas().size(), 2u);
    // The generation has written its day, while the refused closing has moved no closed day and
    // left no row of its own.
    EXPECT_EQ(paginas(1), 2);
    EXPECT_EQ(ultimoFechamento().date(), dia(29, 2).date());
    EXPECT_EQ(contar(QStringLiteral("FecDiario")), 0);
    // The refusal must also reach the log, and just once.
    EXPECT_EQ(logDoDia().count(QStringLiteral("Já existe um processamento diário em andamento")), 1);
}

// The print of the book: the period's days at 00:00, the page numbers as
// the options say; a cancelled period or options print nothing.
TEST_F(ComandosDoLivroTest, ImpressaoDoLivro)
{
    teste::VisualizadorQueGuarda visualizador;
    // Builds the answer to the period dialog: start, next field, end, then Alt+O. It keeps plain
    // pointers, which stay valid when the answer runs later because they are given string
    // literals.
    const auto periodo = [](const char* inicio, const char* fim) {
        return [inicio, fim] {
            digitarData(QLatin1String(inicio));
            proximo();
            digitarData(QLatin1String(fim));
            alt(Qt::Key_O);
        };
    };
    // numeros has one entry per page that carries a date, so its size is also the number of pages
    // expected. In "Sim" the period reaches 1 March, but just 29 February has pages, one per fuel,
    // hence "40" twice.
    const struct {
        const char* caso;
        std::function<void()> periodo;
        std::function<void()> opcoes;  // none: no options dialog
        std::vector<Caixa> caixas;
        int documentos;
        QStringList numeros;  // of the pages, "" where none is printed
    } casos[] = {
        {"periodo cancelado", [] { alt(Qt::Key_C); }, {},
         {informacao(QStringLiteral("Relatório Cancelado pelo usuário"), QStringLiteral("Cancelado"))}, 0, {}},
        {"opcoes canceladas", periodo("29022024", "01032024"),
         [] {
             // Two Tabs and Space cancel the options dialog; a single Tab and Space, as in the
             // cases below, confirm it.
             teste::DigitacaoNoFoco::teclar(Qt::Key_Tab);
             teste::DigitacaoNoFoco::teclar(Qt::Key_Tab);
             teste::DigitacaoNoFoco::teclar(Qt::Key_Space);
         },
         {}, 0, {}},
        {"Sim", periodo("29022024", "01032024"),
         [] {
             teste::DigitacaoNoFoco::teclar(Qt::Key_Tab);
             teste::DigitacaoNoFoco::teclar(Qt::Key_Space);
         },
         {}, 1, {"40", "40"}},
        {"Não", periodo("29022024", "29022024"),
         [] {
             // Down moves the choice from the option offered first to the one without page
             // numbers, before the dialog is confirmed.
             teste::DigitacaoNoFoco::teclar(Qt::Key_Down);
             teste::DigitacaoNoFoco::teclar(Qt::Key_Tab);
             teste::DigitacaoNoFoco::teclar(Qt::Key_Space);
         },
         {}, 1, {"", ""}},
        {"final antes do inicial", periodo("01032024", "29022024"),
         [] {
             // With the dates reversed the options are still asked and a document is still kept,
             // but it has no page with a date.
             teste::DigitacaoNoFoco::teclar(Qt::Key_Tab);
             teste::DigitacaoNoFoco::teclar(Qt::Key_Space);
         },
         {erroNaData}, 1, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The viewer is shared by the cases, so it is emptied for the count below to belong to
        // this case.
        visualizador.documentos.clear();
        for (const Caixa& caixa : c.caixas)
            caixas.esperar(caixa, vbOK);
        responder(QStringLiteral("PeriodoDiaMesAno"), c.periodo);
        // The options answer is queued just where that dialog is due; when the period is cancelled
        // it does not open.
        if (c.opcoes)
            responder(QStringLiteral("OpcoesImpressaoLmc"), c.opcoes);
        escolher("mnuRelAdmLMC");
        // Stops the test on a wrong count, since front() further down needs at least one document.
        ASSERT_EQ(visualizador.documentos.size(), static_cast<size_t>(c.documentos));
        if (c.documentos == 0)
            continue;
        QStringList dias, numeros;
        // Pages without the Dt_Lmc field are passed over, so the two lists hold the book's dated
        // pages alone.
        for (const Pagina& p : visualizador.documentos.front()->paginas)
            if (const QStringList dia = p.textos(QStringLiteral("Dt_Lmc")); !dia.isEmpty()) {
                dias << dia;
                // Joining yields one entry even when a page prints no number, which keeps numeros
                // in step with dias; that is how "Não" gives two empty texts.
                numeros << p.textos(QStringLiteral("No_Pagina")).join(QString());
            }
        // Builds as many copies of the date as there are numbers expected: two for "Sim" and
        // "Não", none for the reversed period.
        EXPECT_EQ(dias, QStringList(c.numeros.size(), QStringLiteral("29/02/2024")));
        EXPECT_EQ(numeros, c.numeros);
    }
}

// A report that fails is reported under the command's name: its text
// shown, its source in the day's log.
TEST_F(ComandosDoLivroTest, ErroDoRelatorioRelatadoPeloComando)
{
    // With its table gone under another name, the report fails when it reads the pages.
    executar(QStringLiteral("ALTER TABLE Lmc RENAME TO LmcGuardado"));
    RLLmc direto;
    direto.setObBOSistema(ModuleVarnelo::ObBOSistema());
    // The report is run once directly to learn the text and the source of its error, so the
    // expectations below do not depend on the database's wording.
    const Erro erro = teste::erroDe([&] { direto.ImprimirLmcTodosCombustiveis(dia(29, 2), dia(29, 2), true); });
    ASSERT_FALSE(erro.descricao().isEmpty());
    teste::VisualizadorQueGuarda visualizador;
    caixas.esperar(critica(erro.descricao(), ModuleVarnelo::TituloAplicacao), vbOK);
    // Accepts the dates the dialog offers; the period does not matter, as the report fails in
    // either case.
    responder(QStringLiteral("PeriodoDiaMesAno"), [] { alt(Qt::Key_O); });
    responder(QStringLiteral("OpcoesImpressaoLmc"), [] {
        teste::DigitacaoNoFoco::teclar(Qt::Key_Tab);
        teste::DigitacaoNoFoco::teclar(Qt::Key_Space);
    });
    escolher("mnuRelAdmLMC");
    EXPECT_TRUE(visualizador.documentos.empty());
    // The log line shows the path of the error: the source first reported by the failing report,
    // then the name of the command that caught it.
    EXPECT_TRUE(logDoDia().contains(erro.fonte() + QStringLiteral(", Principal.mnuRelAdmLMC_Click")))
        << logDoDia().toStdString();
}

}  // namespace
