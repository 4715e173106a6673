/*
 * Runs the incoming invoice screen from opening to concluding and checks what the user sees, what
 * the database holds and which boxes come up. Most tests open the screen with all rights, choose a
 * command, reach a field by Enter or fetch an invoice through buscar(), and then compare the
 * texts, the focus and the state number. Expected boxes and dialogs are queued before the step
 * that raises them, and a pending count of zero afterwards tells that they were shown. Rows that
 * differ from the fixture's are written straight to the database before the fetch that should read
 * them.
 */
#include "NotaEntradaNaTela.h"

namespace {

// Adds nothing to the fixture; it gives the tests below their suite name.
class NotaEntradaTest : public NotaEntradaNaTela {};

// Any non-zero flag grants; with none the refusal is shown and logged once
// and no screen is left.
TEST_F(NotaEntradaTest, Direitos)
{
    // Same order as the flags in direito[] below: include, alter, consult, delete. The loop pairs
    // the two by index.
    const char* const comandos[] = {"mnuEdicaoIncluir", "mnuEdicaoAlterar", "mnuEdicaoConsultar",
                                    "mnuEdicaoExcluir"};
    // The case with 2 in the third place shows that a flag need not be exactly 1 to grant its
    // right.
    const struct {
        int32_t I, A, C, E;
    } casos[] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}, {0, 0, 2, 0}, {1, 1, 1, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.I << c.A << c.C << c.E);
        definirDireitos(c.I, c.A, c.C, c.E);
        const bool abre = c.I || c.A || c.C || c.E;
        // Queued before abrir(), because the refusal is raised while the screen is being opened.
        if (!abre)
            caixas.esperar(erro(QStringLiteral("Acesso negado")), vbOK);
        ASSERT_EQ(abrir(), abre);
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        if (!abre)
            continue;
        // An open screen offers only the commands granted: with {0, 1, 0, 0} the alter command is
        // visible and the other three are hidden.
        const bool direito[] = {c.I != 0, c.A != 0, c.C != 0, c.E != 0};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(janela->edicao().itemDoMenu(QLatin1String(comandos[i]))->isVisible(), direito[i]) << comandos[i];
        EXPECT_FALSE(tela->ObcihGerenciamentoFormulario()->Ic_PermitirImpressao);
        // The screen is closed and its pending events run before the next case changes the rights
        // and opens another.
        tela->close();
        QCoreApplication::processEvents();
    }
    // The log's file name starts with the day of the test's clock, not the machine's, so the test
    // must build it from relogio.
    const QByteArray log = teste::conteudo(pasta.logErros() + QLatin1Char('/')
                                           + relogio.agora().toString(QStringLiteral("yyyy-MM-dd"))
                                           + QStringLiteral("Varnelo.log"));
    // One of the seven cases is refused, so the text must stand exactly once in the whole log; a
    // second entry for the same refusal would fail here.
    EXPECT_EQ(log.count("Acesso negado"), 1);
}

// Idle: the tabs cannot be chosen and page 0 shows; every other state
// enables them; a key typed on the idle screen starts the first operation
// the rights allow.
TEST_F(NotaEntradaTest, EstadosEGuias)
{
    abrirComTodos();
    teste::fotografar(*tela, QStringLiteral("NotaEntrada-ociosa"));
    EXPECT_FALSE(algumaGuiaHabilitada());
    EXPECT_EQ(guias().currentIndex(), 0);
    // State number and caption ending that each command must give; the caption is compared by its
    // end because the title has text before it.
    const struct {
        const char* comando;
        int32_t estado;
        const char* legenda;
    } casos[] = {{"mnuEdicaoIncluir", 1, " - Inclusao"},
                 {"mnuEdicaoAlterar", 2, " - Alteracao"},
                 {"mnuEdicaoConsultar", 3, " - Consulta"},
                 {"mnuEdicaoExcluir", 4, " - Exclusao"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.comando);
        janela->menu(c.comando);
        EXPECT_EQ(andamento(), c.estado);
        EXPECT_TRUE(tela->windowTitle().endsWith(QLatin1String(c.legenda))) << tela->windowTitle().toStdString();
        for (int i = 0; i < guias().count(); ++i)
            EXPECT_TRUE(guias().isTabEnabled(i)) << i;
        EXPECT_EQ(foco(), QStringLiteral("Cd_TipoNF"));
        teclar(Qt::Key_I, Qt::AltModifier);
        EXPECT_EQ(guias().currentIndex(), 2);
        janela->menu("mnuEdicaoCancelar");
        EXPECT_EQ(andamento(), 0);
        EXPECT_FALSE(algumaGuiaHabilitada());
        EXPECT_EQ(guias().currentIndex(), 0);
    }
    // Idle again after the last cancel, with all four rights granted: the key typed starts a
    // consultation (3), although including is allowed too.
    tela->controle<QWidget>("Cd_TipoNF")->setFocus();
    digitar(QStringLiteral("5"));
    EXPECT_EQ(andamento(), 3);
    EXPECT_TRUE(tela->windowTitle().endsWith(QLatin1String(" - Consulta")));
    tela->close();
    QCoreApplication::processEvents();

    // With consulting no longer granted, the same key has to start an inclusion (1). The new
    // rights are set before the new screen is opened.
    definirDireitos(1, 0, 0, 0);
    ASSERT_TRUE(abrir());
    tela->controle<QWidget>("Cd_TipoNF")->setFocus();
    digitar(QStringLiteral("5"));
    EXPECT_EQ(andamento(), 1);
}

// The supplier's name follows each key; an unknown code or one of another
// company shows none, silently.
TEST_F(NotaEntradaTest, NomeDoFornecedorPorTecla)
{
    abrirComTodos();
    janela->menu("mnuEdicaoIncluir");
    ASSERT_TRUE(irPara(QStringLiteral("Cd_Fornecedor")));
    // The box holds 3, then 30, then 301 as the keys arrive; only 30 is a supplier of company 1,
    // so the name appears at the second key and goes away at the third.
    const struct {
        const char* tecla;
        const char* nome;
    } casos[] = {{"3", ""}, {"0", "ABC LTDA"}, {"1", ""}};
    for (const auto& c : casos) {
        digitar(QLatin1String(c.tecla));
        EXPECT_EQ(texto("Nm_Fornecedor"), QString::fromUtf8(c.nome)) << texto("Cd_Fornecedor").toStdString();
    }
    apagar();
    digitar(QStringLiteral("31"));
    EXPECT_EQ(texto("Nm_Fornecedor"), QStringLiteral("POSTO SUL"));
    apagar();
    // Supplier 40 exists but belongs to company 2, while the screen works for company 1.
    digitar(QStringLiteral("40"));
    EXPECT_EQ(texto("Nm_Fornecedor"), QString());
    EXPECT_EQ(caixas.pendentes(), size_t(0));
}

// "?" in the supplier box searches the company's suppliers; the code chosen
// fills the box and the focus moves on; closed without a choice, empty.
TEST_F(NotaEntradaTest, BuscaDoFornecedor)
{
    abrirComTodos();
    janela->menu("mnuEdicaoIncluir");
    ASSERT_TRUE(irPara(QStringLiteral("Cd_Fornecedor")));
    auto legenda = std::make_shared<QString>();
    // The choice is prepared before the "?" is typed, since that key opens the search and the
    // dialog has to find its answer waiting.
    escolherNaBusca(modais, 1, QStringLiteral("31"), legenda);
    digitar(QStringLiteral("?"));
    QCoreApplication::processEvents();
    EXPECT_EQ(texto("Cd_Fornecedor"), QStringLiteral("31"));
    EXPECT_EQ(texto("Nm_Fornecedor"), QStringLiteral("POSTO SUL"));
    // The focus has gone on to the search button, as it does when the code is typed and left by
    // Enter.
    EXPECT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
    // Exactly one dialog ran: filling the box with the chosen code did not open the search again.
    EXPECT_EQ(modais.executados().size(), qsizetype(1));
}

// "?" in the number searches the company's invoices; the one chosen fills
// type, number and supplier and is fetched.
TEST_F(NotaEntradaTest, BuscaDaNota)
{
    abrirComTodos();
    janela->menu("mnuEdicaoConsultar");
    ASSERT_TRUE(irPara(QStringLiteral("No_Nota")));
    auto legenda = std::make_shared<QString>();
    // The invoice is picked by its number, 4567; type and supplier were never typed, so their
    // values below come from the row chosen.
    escolherNaBusca(modais, 2, QStringLiteral("4567"), legenda);
    digitar(QStringLiteral("?"));
    QCoreApplication::processEvents();
    EXPECT_EQ(modais.executados().size(), qsizetype(1));
    EXPECT_EQ(lista("Cd_TipoNF").Text(), QStringLiteral("NF MODELO 1"));
    EXPECT_EQ(texto("No_Nota"), QStringLiteral("4567"));
    EXPECT_EQ(texto("Cd_Fornecedor"), QStringLiteral("30"));
    EXPECT_EQ(texto("Nm_Fornecedor"), QStringLiteral("ABC LTDA"));
    // Entry number and total are not part of the search key; seeing 71 and 50,00 proves that the
    // invoice was fetched as well as chosen.
    EXPECT_EQ(texto("No_Entrada"), QStringLiteral("71"));
    EXPECT_EQ(texto("Vl_Total"), QStringLiteral("50,00"));
    teste::fotografar(*tela, QStringLiteral("NotaEntrada-consulta"));
}

// An invoice chosen whose type the list does not hold leaves the list's
// entry as it was: the fetch asks for the number and supplier chosen with
// the type the list shows.
TEST_F(NotaEntradaTest, BuscaDaNotaDeTipoForaDaLista)
{
    abrirComTodos();
    // Stored after the screen has opened and filled its list, so type 9 exists in the database but
    // not among the entries of the list.
    executar(QStringLiteral("INSERT INTO TipoNF (Cd_TipoNF, Ds_TipoNF) VALUES (9, 'NF MODELO 9')"));
    // Two invoices share number 321 and supplier 31 and differ in type: entry 74 has type 9, entry
    // 75 has type 1. The entry fetched tells which type was used.
    for (const auto& [entrada, tipo] : {std::pair{74, 9}, {75, 1}})
        executar(QStringLiteral("INSERT INTO NotaEntrada (Cd_PessoaUsuaria, No_Entrada, No_Nota, Cd_Fornecedor, "
                                "Cd_TipoNF, Cd_Operacao, No_TipoEntrada, Dt_Emissao, Dt_Saida, Dt_Entrega) VALUES "
                                "(1, %1, 321, 31, %2, 40, 10, %3, %3, %3)")
                     .arg(entrada)
                     .arg(tipo)
                     .arg(DialetoSql::date(entrega)));
    janela->menu("mnuEdicaoConsultar");
    ASSERT_EQ(foco(), QStringLiteral("Cd_TipoNF"));
    // Type 1 is chosen by hand first, so the list has an entry that the search could wrongly
    // change.
    teclar(Qt::Key_Down);
    ASSERT_EQ(lista("Cd_TipoNF").Text(), QStringLiteral("NF MODELO 1"));
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("No_Nota"));
    auto legenda = std::make_shared<QString>();
    // Picks the row of type 9, that is entry 74.
    escolherNaBusca(modais, 1, QStringLiteral("9"), legenda);
    digitar(QStringLiteral("?"));
    QCoreApplication::processEvents();
    EXPECT_EQ(modais.executados().size(), qsizetype(1));
    EXPECT_EQ(lista("Cd_TipoNF").Text(), QStringLiteral("NF MODELO 1"));
    EXPECT_EQ(texto("No_Nota"), QStringLiteral("321"));
    EXPECT_EQ(texto("Cd_Fornecedor"), QStringLiteral("31"));
    // Entry 75 and not the chosen 74: the fetch joined the number and supplier of the row picked
    // with type 1, still shown by the list.
    EXPECT_EQ(texto("No_Entrada"), QStringLiteral("75"));
    EXPECT_TRUE(caixas.mostradas().empty());
}

// The search closed without a choice leaves the number empty and fetches
// nothing.
TEST_F(NotaEntradaTest, BuscaDaNotaSemEscolha)
{
    abrirComTodos();
    janela->menu("mnuEdicaoConsultar");
    ASSERT_TRUE(irPara(QStringLiteral("No_Nota")));
    // The dialog is dismissed as soon as it runs, which is the same as closing it with nothing
    // picked.
    modais.esperar(QStringLiteral("BuscaGenerica"), [](QDialog& d) { d.reject(); });
    digitar(QStringLiteral("?"));
    QCoreApplication::processEvents();
    EXPECT_EQ(modais.executados().size(), qsizetype(1));
    EXPECT_EQ(texto("No_Nota"), QString());
    EXPECT_EQ(texto("No_Entrada"), QString());
    // Giving up the search does not cancel the command: the screen is still consulting.
    EXPECT_EQ(andamento(), 3);
    EXPECT_TRUE(caixas.mostradas().empty());
}

// Outside an inclusion or alteration only the key fields take typing.
TEST_F(NotaEntradaTest, DigitacaoSomenteAoEditar)
{
    abrirComTodos();
    buscar("mnuEdicaoConsultar", "4567");
    ASSERT_EQ(andamento(), 3);
    // Moving through the fields by Enter works while consulting; it is the typing that is refused.
    ASSERT_TRUE(irPara(QStringLiteral("Vl_Total")));
    caixas.esperar({QStringLiteral("Digitação permitida somente em procedimentos de inclusão ou alteração."),
                    QStringLiteral("Digitação não permitida"), vbOKOnly, vbCritical},
                   vbOK);
    digitar(QStringLiteral("9"));
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    // The refused 9 must leave no trace, so the box still shows the fetched total.
    EXPECT_EQ(texto("Vl_Total"), QStringLiteral("50,00"));
}

// A window shrunk under the tabs keeps their height, silently.
TEST_F(NotaEntradaTest, JanelaEncolhidaSemMensagem)
{
    abrirComTodos();
    const int altura = guias().height();
    // Only 10 pixels are left below the top of the tabs, too few for any useful height, so the old
    // one has to stay.
    tela->resize(tela->width(), guias().y() + 10);
    QCoreApplication::processEvents();
    EXPECT_EQ(guias().height(), altura);
    tela->resize(tela->width(), guias().y() + altura + 200);
    QCoreApplication::processEvents();
    // With room again, the tabs take the window's height less their own top and a margin of 40.
    // Here that is altura + 200 - 40, or 160 more than at the start.
    EXPECT_EQ(guias().height(), altura + 200 - 40);
    EXPECT_TRUE(caixas.mostradas().empty());
}

// A list of one type chooses it when it gets the focus.
TEST_F(NotaEntradaTest, UnicoTipoEscolhidoAoEntrar)
{
    // Done before the screen opens, since the list is filled then. The fixture's invoices are all
    // of type 1, so none loses its type.
    executar(QStringLiteral("DELETE FROM TipoNF WHERE Cd_TipoNF = 2"));
    abrirComTodos();
    // The one type left plus one further entry make 2, so a count of 2 still means a single type
    // to choose from.
    ASSERT_EQ(lista("Cd_TipoNF").ListCount(), 2);
    janela->menu("mnuEdicaoIncluir");
    EXPECT_EQ(foco(), QStringLiteral("Cd_TipoNF"));
    EXPECT_EQ(lista("Cd_TipoNF").Text(), QStringLiteral("NF MODELO 1"));
}

// A value box holding "-" shows 0,00 once left, and 0,00 is emptied when
// the box is entered again; the CTRC freight takes six characters, the
// other values fourteen.
TEST_F(NotaEntradaTest, CaixasDeValor)
{
    abrirComTodos();
    janela->menu("mnuEdicaoIncluir");
    ASSERT_TRUE(irPara(QStringLiteral("Vl_DescontoGeral")));
    EXPECT_EQ(guias().currentIndex(), 0);
    digitar(QStringLiteral("-"));
    // The lone "-" is accepted while typing and becomes 0,00 only when Enter leaves the box.
    teclar(Qt::Key_Return);
    EXPECT_EQ(texto("Vl_DescontoGeral"), QStringLiteral("0,00"));
    EXPECT_EQ(foco(), QStringLiteral("Vl_AcrescimoGeral"));
    // The point typed is taken as the decimal mark, and leaving the box writes the value with a
    // point for thousands and a comma for decimals.
    digitar(QStringLiteral("1234.5"));
    teclar(Qt::Key_Return);
    EXPECT_EQ(texto("Vl_AcrescimoGeral"), QStringLiteral("1.234,50"));
    teste::fotografar(*tela, QStringLiteral("NotaEntrada-inclusao"));
    // Enter had moved one field past Vl_AcrescimoGeral, so the first step back returns to it and
    // the second reaches Vl_DescontoGeral.
    teclar(Qt::Key_Tab, Qt::ShiftModifier);
    teclar(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(foco(), QStringLiteral("Vl_DescontoGeral"));
    EXPECT_EQ(texto("Vl_DescontoGeral"), QString());
    // 18 digits are typed and the first 14 stay; the rest are dropped without a box. The freight
    // below keeps 6 of 8 in the same way.
    digitar(QStringLiteral("123456789012345678"));
    EXPECT_EQ(texto("Vl_DescontoGeral"), QStringLiteral("12345678901234"));
    ASSERT_TRUE(irPara(QStringLiteral("Vl_FreteCTRC")));
    digitar(QStringLiteral("12345678"));
    EXPECT_EQ(texto("Vl_FreteCTRC"), QStringLiteral("123456"));
    apagar();
    // A letter, unlike a digit too many, does raise a box, and the freight just emptied must stay
    // empty.
    caixas.esperar({QStringLiteral("Aqui só é permitido a digitacao de Numeros"), QStringLiteral("Atencao"), vbOKOnly,
                    vbExclamation},
                   vbOK);
    digitar(QStringLiteral("A"));
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(texto("Vl_FreteCTRC"), QString());
}

// The issue date carries the exit and delivery dates still on today, and
// only while including.
TEST_F(NotaEntradaTest, DataDeEmissaoLevaAsOutras)
{
    abrirComTodos();
    janela->menu("mnuEdicaoIncluir");
    ASSERT_TRUE(irPara(QStringLiteral("Dt_Emissao")));
    // A new invoice starts with the issue date on today, and the two other dates must be on today
    // as well for the next step to carry them.
    EXPECT_EQ(data("Dt_Emissao"), hoje.date());
    digitar(QStringLiteral("10/12/2026"));
    EXPECT_EQ(data("Dt_Emissao"), QDate(2026, 12, 10));
    teclar(Qt::Key_Return);
    EXPECT_EQ(foco(), QStringLiteral("Dt_Saida"));
    EXPECT_EQ(data("Dt_Saida"), QDate(2026, 12, 10));
    EXPECT_EQ(data("Dt_Entrega"), QDate(2026, 12, 10));
    // The exit date is set by hand to 11/12 while the delivery keeps the 10/12 it was given.
    // Neither is on today any more, so the second issue date, 09/12, must move neither.
    digitar(QStringLiteral("11/12/2026"));
    // Escape goes back to the field before, here the issue date.
    teclar(Qt::Key_Escape);
    ASSERT_EQ(foco(), QStringLiteral("Dt_Emissao"));
    digitar(QStringLiteral("09/12/2026"));
    teclar(Qt::Key_Return);
    EXPECT_EQ(data("Dt_Saida"), QDate(2026, 12, 11)) << "no longer today";
    EXPECT_EQ(data("Dt_Entrega"), QDate(2026, 12, 10)) << "no longer today";
    janela->menu("mnuEdicaoCancelar");

    // The stored exit and delivery are put on today so that they meet the condition for being
    // carried; if they stay put below, it is because the screen is altering and not including.
    executar(QStringLiteral("UPDATE NotaEntrada SET Dt_Saida = %1, Dt_Entrega = %1 WHERE No_Entrada = 71")
                 .arg(DialetoSql::date(hoje)));
    buscar("mnuEdicaoAlterar", "4567");
    ASSERT_EQ(andamento(), 2);
    ASSERT_TRUE(irPara(QStringLiteral("Dt_Emissao")));
    digitar(QStringLiteral("01/12/2026"));
    teclar(Qt::Key_Return);
    EXPECT_EQ(data("Dt_Emissao"), QDate(2026, 12, 1));
    EXPECT_EQ(data("Dt_Saida"), hoje.date());
    EXPECT_EQ(data("Dt_Entrega"), hoje.date());
}

// An issue date that does not exist, typed and left by Enter: "Concluir"
// refuses it by the field, nothing stored and the picker keeping what was
// typed; the date typed again over the whole text, the retry stores it.
TEST_F(NotaEntradaTest, DataQueNaoExisteRecusadaPeloCampo)
{
    const QString emissaoGuardada = QStringLiteral("SELECT Dt_Emissao AS v FROM NotaEntrada WHERE No_Entrada = 71");
    // Kept before anything is typed, to compare with the stored date after the refusal.
    const QDateTime antes = ler(emissaoGuardada).paraData();
    // Delivered after the last closed day, its freight told.
    executar(QStringLiteral("UPDATE NotaEntrada SET No_TipoFrete = 1, Cd_ForFrete = 31, Dt_Saida = %1, Dt_Entrega = %1 "
                            "WHERE No_Entrada = 71")
                 .arg(DialetoSql::date(hoje)));
    abrirComTodos();
    buscar("mnuEdicaoAlterar", "4567");
    ASSERT_EQ(andamento(), 2);
    const DTPicker& emissao = *tela->controle<DTPicker>("Dt_Emissao");
    ASSERT_TRUE(irPara(QStringLiteral("Dt_Emissao")));
    // February has no 31st, yet Enter still leaves the field and the picker keeps the text; the
    // refusal comes only when concluding.
    digitar(QStringLiteral("31/02/2026"));
    teclar(Qt::Key_Return);
    ASSERT_EQ(foco(), QStringLiteral("Dt_Saida"));
    EXPECT_EQ(emissao.text(), QStringLiteral("31/02/2026"));
    caixas.esperar(erro(QStringLiteral("O valor de Data Emissão não é uma data válida.")), vbOK);
    janela->menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(ler(emissaoGuardada).paraData(), antes);
    EXPECT_EQ(emissao.text(), QStringLiteral("31/02/2026"));
    // The alteration stays open after the refusal, so the date can be corrected without fetching
    // the invoice again.
    EXPECT_EQ(andamento(), 2);
    teste::fotografar(*tela, QStringLiteral("NotaEntradaDataRecusada"));

    // Goes back field by field from wherever the refusal left the focus, at most 20 steps; the
    // assert after it catches a field never reached.
    for (int i = 0; i < 20 && foco() != QStringLiteral("Dt_Emissao"); ++i)
        teclar(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(foco(), QStringLiteral("Dt_Emissao"));
    // The whole text is selected so that the new digits replace it. They are typed without
    // slashes, and 28022026 has to be read as 28/02/2026.
    teclar(Qt::Key_A, Qt::ControlModifier);
    digitar(QStringLiteral("28022026"));
    caixas.esperar({QStringLiteral("Registro alterado com sucesso!"), QStringLiteral("Registro alterado"), vbOKOnly,
                    vbInformation},
                   vbOK);
    janela->menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    // The date is read back from the database, so this proves the retry was stored and not just
    // shown.
    EXPECT_EQ(ler(emissaoGuardada).paraData(), Data::civil(QDate(2026, 2, 28)));
}

// The fetch's refusals: an entry that is not a purchase, an invoice
// already stored when including, an invoice of pump products before the
// fuel book's last page.
TEST_F(NotaEntradaTest, RecusasDaBusca)
{
    abrirComTodos();
    // Number 99 is entry 73, stored with entry type 20 where the purchases have 10.
    caixas.esperar({QStringLiteral("Essa nota de entrada não é a uma compra, essa operação será cancelada."),
                    QLatin1String(Titulo), vbOKOnly, vbCritical},
                   vbOK);
    buscar("mnuEdicaoAlterar", "99");
    EXPECT_EQ(caixas.pendentes(), size_t(0));

    // This refusal drops the command altogether: the screen is idle and the number typed is
    // cleared. The refusals below go on as a consultation instead.
    EXPECT_EQ(andamento(), 0);
    EXPECT_EQ(texto("No_Nota"), QString());

    caixas.esperar(informacao("Já existe registro dessa nota fiscal no banco de dados, não é permitdo inclusão, o "
                              "sistema vai continuar com consulta."),
                   vbOK);
    buscar("mnuEdicaoIncluir", "4567");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    EXPECT_EQ(andamento(), 3);
    // The state kept for restarting after a conclusion has to change along with the current one,
    // or the screen would go back to including.
    EXPECT_EQ(tela->No_AndamentoParaConcluirEReiniciar(), 3);
    EXPECT_EQ(texto("No_Entrada"), QStringLiteral("71"));
    janela->menu("mnuEdicaoCancelar");

    const char* const trava = "Foi feito LMC para essa nota, não é permitido alterá-la ou excluí-la, o sistema vai "
                              "continuar com consulta.";
    // The page is dated 15/12, one day after the delivery on 14/12. Invoice 88 has DIESEL, a pump
    // product, so altering and deleting are both refused while its data is still shown.
    paginaDoLmc(entrega.addDays(1));
    for (const char* comando : {"mnuEdicaoAlterar", "mnuEdicaoExcluir"}) {
        SCOPED_TRACE(comando);
        caixas.esperar(informacao(trava), vbOK);
        buscar(comando, "88");
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_EQ(andamento(), 3);
        EXPECT_EQ(texto("No_Entrada"), QStringLiteral("72"));
        janela->menu("mnuEdicaoCancelar");
    }
    // The page of 15/12 is still there; invoice 4567 was delivered on the same day but holds only
    // OLEO 1L, which is not sold at the pump.
    buscar("mnuEdicaoAlterar", "4567");
    EXPECT_EQ(andamento(), 2) << "no pump item, no lock";
    janela->menu("mnuEdicaoCancelar");

    // The later page has to go first, or it would keep the lock on whatever the new page says.
    executar(QStringLiteral("DELETE FROM Lmc"));
    // A page on the delivery day itself does not lock: the delivery must be earlier than the page.
    paginaDoLmc(entrega);
    buscar("mnuEdicaoAlterar", "88");
    EXPECT_EQ(andamento(), 2) << "delivered on the page's own day";
    EXPECT_EQ(caixas.pendentes(), size_t(0));
}

// The warning of a total that leaves the ICMS ST out, read from the record
// as the last fetch left it.
TEST_F(NotaEntradaTest, AvisoDosTotais)
{
    const QString aviso = QStringLiteral("01) Os valores informados na NF estão inconsistentes, o soma de ");
    // Columns are products, ICMS ST, discount, freight and total. In the first case 1000 - 10
    // gives the 990 stored, so the 50 of ST was left out and the text quotes 1000 + 50 = 1.050,00.
    // Totals of 1040 and 1050 include the ST and give no warning. A total 0,02 or 0,025 above 990
    // still warns, one 0,03 above does not, and 990.025 is shown as 990,03. A part that is zero is
    // not named in the text, which is why the last case begins with a plus sign.
    const struct {
        const char* nome;
        const char* tp;
        const char* st;
        const char* dg;
        const char* fr;
        const char* tot;
        QString esperado;
    } casos[] = {
        {"sem ST no total", "1000", "50", "10", "0", "990",
         aviso + QStringLiteral("'Total de produtos' + 'Valor Icms ST' totaliza: 1.050,00, esse valor é diferente do "
                                "valor total da nota: 990,00")},
        {"com desconto", "1000", "50", "10", "0", "1040", {}},
        {"sem desconto", "1000", "50", "10", "0", "1050", {}},
        {"tudo zero", "0", "0", "0", "0", "0", {}},
        {"ST zero", "1000", "0", "10", "0", "990", {}},
        {"0,02", "1000", "50", "10", "0", "990.02", aviso + QStringLiteral("'Total de produtos' + 'Valor Icms ST' "
                                                                          "totaliza: 1.050,00, esse valor é diferente "
                                                                          "do valor total da nota: 990,02")},
        {"0,025", "1000", "50", "10", "0", "990.025", aviso + QStringLiteral("'Total de produtos' + 'Valor Icms ST' "
                                                                            "totaliza: 1.050,00, esse valor é "
                                                                            "diferente do valor total da nota: 990,03")},
        {"0,03", "1000", "50", "10", "0", "990.03", {}},
        {"sem produtos", "0", "50", "10", "1000", "990",
         aviso + QStringLiteral(" + 'Valor Icms ST' + 'Valor Frete' totaliza: 1.050,00, esse valor é diferente do "
                                "valor total da nota: 990,00")},
    };
    abrirComTodos();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Written to the database and not typed, because the warning is worked out from the record
        // that the fetch reads.
        executar(QStringLiteral("UPDATE NotaEntrada SET Vl_TotProd = %1, Vl_IcmsST = %2, Vl_DescontoGeral = %3, "
                                "Vl_Frete = %4, Vl_Total = %5 WHERE No_Entrada = 71")
                     .arg(QLatin1String(c.tp), QLatin1String(c.st), QLatin1String(c.dg), QLatin1String(c.fr),
                          QLatin1String(c.tot)));
        buscar("mnuEdicaoAlterar", "4567");
        ASSERT_EQ(andamento(), 2);
        EXPECT_EQ(tela->Avisos().toStdString(), c.esperado.toStdString());
        // Back to idle, so that the next case starts its command and its fetch from the beginning.
        janela->menu("mnuEdicaoCancelar");
    }
}

// The main window asks the warning before concluding; No stores nothing,
// and a value typed after the fetch is not seen by it.
TEST_F(NotaEntradaTest, AvisoAntesDeConcluir)
{
    // The same figures as the first case of the test above, which are known to give the warning.
    executar(QStringLiteral("UPDATE NotaEntrada SET Vl_TotProd = 1000, Vl_IcmsST = 50, Vl_DescontoGeral = 10, "
                            "Vl_Total = 990 WHERE No_Entrada = 71"));
    abrirComTodos();
    buscar("mnuEdicaoAlterar", "4567");
    ASSERT_EQ(andamento(), 2);
    ASSERT_TRUE(irPara(QStringLiteral("Vl_Total")));
    apagar();
    // With 1040 the total would include the ST and no warning would be due. The box still speaks
    // of 990,00, so it looks at the fetched record and not at the field.
    digitar(QStringLiteral("1040"));
    teclar(Qt::Key_Return);
    caixas.esperar({QStringLiteral("01) Os valores informados na NF estão inconsistentes, o soma de 'Total de "
                                   "produtos' + 'Valor Icms ST' totaliza: 1.050,00, esse valor é diferente do valor "
                                   "total da nota: 990,00, deseja continuar?"),
                    QStringLiteral("Continuar?"), vbYesNo, vbQuestion, vbDefaultButton2},
                   vbNo);
    janela->menu("mnuEdicaoConcluir");
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    // The stored total is neither the 1040 typed nor anything else new, and the alteration stays
    // open after the No.
    EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Total AS v FROM NotaEntrada WHERE No_Entrada = 71")).paraDouble(), 990.0);
    EXPECT_EQ(andamento(), 2);
}

// Deleting through the screen removes the invoice with its item.
TEST_F(NotaEntradaTest, ExclusaoDaNota)
{
    abrirComTodos();
    buscar("mnuEdicaoExcluir", "4567");
    ASSERT_EQ(andamento(), 4);
    excluirPelaJanela();
    EXPECT_EQ(caixas.pendentes(), size_t(0));
    // Both tables are checked, since an item left behind would have no invoice to belong to.
    EXPECT_EQ(contar(QStringLiteral("NotaEntrada"), QStringLiteral("No_Entrada = 71")), 0);
    EXPECT_EQ(contar(QStringLiteral("ItemNotaEntrada"), QStringLiteral("No_Entrada = 71")), 0);
    // Entries 72 and 73 remain, so the deletion was limited to the invoice fetched.
    EXPECT_EQ(contar(QStringLiteral("NotaEntrada")), 2);
}

// A refusal of the invoice object reaches the main window with the
// screen's member appended to its source; nothing is stored.
TEST_F(NotaEntradaTest, ConcluirPassaARecusa)
{
    abrirComTodos();
    janela->menu("mnuEdicaoIncluir");
    teclar(Qt::Key_Down);
    teclar(Qt::Key_Return);
    digitar(QStringLiteral("555"));
    teclar(Qt::Key_Return);
    // No supplier has code 99. Typing it raises nothing by itself; the refusal comes from
    // concluding.
    digitar(QStringLiteral("99"));
    try {
        // Called on the screen itself and not through the menu, so that the error arrives here as
        // an exception instead of being shown in a box by the main window.
        tela->Concluir();
        // Reached only if nothing was thrown. FAIL() records the failure and returns, so the
        // handler below does not catch it.
        FAIL() << "no refusal";
    } catch (const Erro& e) {
        // Compared as unsigned because the constant has its top bit set and would be negative in a
        // signed 32-bit number.
        EXPECT_EQ(static_cast<uint32_t>(e.numero()), 0x80040661u);
        // Only the end is compared: the screen adds its own name after the source it received, and
        // the part before that belongs to the object that refused.
        EXPECT_TRUE(e.fonte().endsWith(QLatin1String(" -> NotaEntrada.Concluir, "))) << e.fonte().toStdString();
        EXPECT_TRUE(e.descricao().contains(QStringLiteral("Fornecedor inválido"))) << e.descricao().toStdString();
    }
    EXPECT_EQ(contar(QStringLiteral("NotaEntrada"), QStringLiteral("No_Nota = 555")), 0);
}

}  // namespace
