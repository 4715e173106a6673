/*
 * Drives the coupon adjustment dialog from the keyboard against a database and checks what the
 * save leaves there. A test grants rights, inserts a coupon, opens the dialog with its steps in a
 * lambda and, once the dialog has closed, reads the tables again. The message boxes and nested
 * dialogs a step will raise are announced to `caixas` and `modais` before the step, and
 * `pendentes()` at zero then shows that the box did appear. Steps that do not end in an accepted
 * save must close the dialog themselves, or the modal call would not return.
 */
#include "CupomNoBanco.h"

#include "Retrato.h"
#include "TextosCortados.h"

#include "AjusteOperacaoCupomFiscal.h"
#include "BuscaGenerica.h"
#include "ComboBox.h"
#include "DTPicker.h"
#include "EditingErrors.h"
#include "FlexGrid.h"
#include "TextBox.h"

#include <QPushButton>
#include <QTabWidget>
#include <functional>

namespace {

// The helpers that assert return void, as ASSERT_* requires. Such an assertion leaves only the
// function or lambda it stands in: the caller goes on unless it wraps the call in
// ASSERT_NO_FATAL_FAILURE.
class AjusteOperacaoCupomFiscalTest : public CupomNoBanco {
protected:
    // The screen shown modally as its opener shows it, `passos` run while
    // it is up; whether it opened.
    bool abrir(AjusteOperacaoCupomFiscal& tela, const std::function<void()>& passos)
    {
        // Registered before MostrarModal, which holds this thread until the dialog closes; the
        // steps therefore run from inside the modal call. Capturing by reference is sound because
        // `passos` and the caller's locals outlive that call.
        modais.esperar(QStringLiteral("AjusteOperacaoCupomFiscal"), [&](QDialog& d) {
            d.activateWindow();
            // Qt reports keyboard focus only within the active window, so without this wait the
            // foco() checks in the steps could fail although the dialog is right.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            passos();
        });
        // The result comes after the steps have run and the dialog has gone. Callers assert it, so
        // a dialog that was refused does not lead on to the checks of the database.
        return tela.MostrarModal();
    }

    // Printer and coupon typed into the key, the issue date left at today,
    // the search button pressed by Enter.
    static void buscarPeloTeclado()
    {
        // The focus is checked before typing, so that a change of the Tab order fails here and not
        // later as a coupon that cannot be found.
        ASSERT_EQ(foco(), QStringLiteral("No_Impressora"));
        digitar(QStringLiteral("1"));
        teclar(Qt::Key_Return);
        digitar(QString::number(numero));
        // Enter acts as Tab in this dialog: it takes the focus from the coupon to the date, and
        // from the date to the button.
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("Dt_Emissao"));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        // Space is what presses the focused button; the Enter before it only brought the focus
        // there.
        teclar(Qt::Key_Space);
    }

    // Enter on to "&Gravar e fechar" and Space on it. (Alt+G is also the
    // access key of the tab "&Geral", so it moves the focus between the two.)
    static void gravarPeloTeclado()
    {
        // The limit of 40 steps ends the walk if the button is never reached; the assertion after
        // the loop then tells that case from success.
        for (int i = 0; i < 40 && foco() != QLatin1String("cmdGravarFechar"); ++i)
            teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdGravarFechar"));
        teclar(Qt::Key_Space);
    }
    // Enter walked from the customer to the sale condition, whose entry is
    // chosen with the arrow keys, then the save.
    static void escolherCondicao(int entrada)
    {
        ASSERT_EQ(foco(), QStringLiteral("Cd_Cliente"));
        // Stopping at the save button as well keeps the walk from circling the dialog for ever
        // when the sale condition is out of the Tab order; the next assertion then fails.
        while (foco() != QLatin1String("Tp_Venda") && foco() != QLatin1String("cmdGravarFechar"))
            teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("Tp_Venda"));
        // Home goes to entry 0 whatever condition the coupon brought, so `entrada` is simply the
        // number of Down keys: SemNota is 4, hence four. This relies on the order of Entrada being
        // that of the list.
        teclar(Qt::Key_Home);
        for (int i = 0; i < entrada; ++i)
            teclar(Qt::Key_Down);
        gravarPeloTeclado();
    }
    // The same, the save passing: the screen hides itself.
    static void escolherCondicaoEGravar(AjusteOperacaoCupomFiscal& tela, int entrada)
    {
        // Without the wrapper a failed walk would return here and be reported a second time as a
        // dialog that stayed visible.
        ASSERT_NO_FATAL_FAILURE(escolherCondicao(entrada));
        EXPECT_FALSE(tela.isVisible());
    }
};

// The entries of Tp_Venda with every condition allowed.
enum Entrada { Cartao, Placa, Requisicao, ComNota, SemNota };

// What the save does depends on the pair of stored and new condition: credit to settled creates a
// receipt, settled to credit removes the existing ones, and a requisition chosen as settled closes
// the dialog normally but changes nothing.
TEST_F(AjusteOperacaoCupomFiscalTest, GravarDecidePelaCondicaoGravadaEANova)
{
    direitos({"FlMCupomFiscal_A", "FlMCupomFiscal_C"});
    const struct {
        const char* nome;
        Tp_VendaEnum gravada;
        int recebimentosAntes;
        Entrada nova;
        Tp_VendaEnum gravadaDepois;
        int recebimentosDepois;
    } casos[] = {
        {"cartao acertado: um recebimento", Tp_VendaACreditoCartao, 0, SemNota, Tp_VendaAcertadaSemEmissaoNF, 1},
        {"acertado de volta a placa: sem recebimentos", Tp_VendaAcertadaSemEmissaoNF, 2, Placa,
         Tp_VendaACreditoPlaca, 0},
        {"requisicao acertada: nada se grava", Tp_VendaACreditoRequisicao, 0, SemNota, Tp_VendaACreditoRequisicao,
         0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The cases share one database, so the rows of the case before are removed. The receipt
        // left by the first case would otherwise be counted in the second, which must end with 0.
        for (const char* tabela : {"RecebimentoCupom", "Recebimento", "CupomFiscal"})
            executar(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
        cupom(caso.gravada);
        // Two receipts of 60 make up the coupon's net total of 120, so the second case starts from
        // a coupon that is paid in full.
        for (int r = 1; r <= caso.recebimentosAntes; ++r)
            receber(r, 1, "60");
        AjusteOperacaoCupomFiscal tela;
        ASSERT_TRUE(abrir(tela, [&] {
            buscarPeloTeclado();
            // The customer's name proves that the search loaded the coupon before its condition is
            // changed.
            EXPECT_EQ(tela.controle<TextBox>("Nm_Pessoa")->Text(), QStringLiteral("TRANSPORTES ALFA"));
            escolherCondicaoEGravar(tela, caso.nova);
        }));
        // Saving hides the dialog without destroying it, so the flag can still be read here; false
        // tells a save from a close without saving.
        EXPECT_FALSE(tela.Ic_Cancelado);
        EXPECT_EQ(doCupom("Tp_Venda").paraLong(), static_cast<int>(caso.gravadaDepois));
        // Both tables are counted, so that a receipt without its link to the coupon, or a link
        // without its receipt, makes the case fail.
        EXPECT_EQ(contar(QStringLiteral("RecebimentoCupom")), caso.recebimentosDepois);
        EXPECT_EQ(contar(QStringLiteral("Recebimento")), caso.recebimentosDepois);
    }
}

// Checks the contents of the receipt that settling a card coupon creates, where the test before
// only counts it. It also takes the other settled condition, ComNota.
TEST_F(AjusteOperacaoCupomFiscalTest, RecebimentoDoCartaoAcertadoPeloLiquidoNoCaixaDoCupom)
{
    direitos({"FlMCupomFiscal_A"});
    cupom(Tp_VendaACreditoCartao);
    AjusteOperacaoCupomFiscal tela;
    ASSERT_TRUE(abrir(tela, [&] {
        buscarPeloTeclado();
        escolherCondicaoEGravar(tela, ComNota);
    }));
    // No WHERE is needed: the coupon starts without receipts and the save creates one, so the
    // table holds a single row.
    const QString recebimento = QStringLiteral("SELECT %1 AS v FROM Recebimento");
    EXPECT_EQ(ler(recebimento.arg(QStringLiteral("Cd_TipoRecebimento"))).paraLong(), 5);
    EXPECT_EQ(ler(recebimento.arg(QStringLiteral("Tp_DocDebito"))).paraLong(), 20);
    EXPECT_EQ(ler(recebimento.arg(QStringLiteral("Vl_Recebimento"))).paraCurrency(), Currency::deInteiro(120));
    EXPECT_EQ(ler(recebimento.arg(QStringLiteral("Vl_Amortizacao"))).paraCurrency(), Currency::deInteiro(120));
    EXPECT_EQ(ler(recebimento.arg(QStringLiteral("Cd_Caixa"))).paraLong(), 3);
    EXPECT_EQ(ler(recebimento.arg(QStringLiteral("Dt_Recebimento"))).paraData(), hoje);
    EXPECT_EQ(ler(recebimento.arg(QStringLiteral("Dt_Lancamento"))).paraData(), hoje);
    EXPECT_EQ(doCupom("Tp_Venda").paraLong(), static_cast<int>(Tp_VendaAcertadaComEmissaoNF));
    EXPECT_EQ(doCupom("No_Km").paraLong(), 5000) << "the odometer is stored again";
}

// The receipt and the coupon are saved together: when the closed day refuses the operation,
// neither may be left changed.
TEST_F(AjusteOperacaoCupomFiscalTest, DiaFechadoRecusadoENadaFicaGravado)
{
    direitos({"FlMCupomFiscal_A"});
    cupom(Tp_VendaACreditoCartao);
    // The last closing is set to today, the coupon's own day, which puts its movement within the
    // closed period.
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Dt_UltimoFechamento = %1").arg(DialetoSql::date(hoje)));
    // The UPDATE went straight to the table, so the company's object is queried again for the
    // dialog to work with the new closing date. The query needs an open connection, closed under
    // the same name it was opened with.
    sistema.AbrirConexao(QStringLiteral("Teste"));
    sistema.ObBOEmpresaUsuaria().Consultar(false);
    sistema.FecharConexao(QStringLiteral("Teste"));
    AjusteOperacaoCupomFiscal tela;
    ASSERT_TRUE(abrir(tela, [&] {
        buscarPeloTeclado();
        caixas.esperar(erro(QStringLiteral("O movimento desse dia foi fechado, operação não permitida.")),
                       vbOK);
        ASSERT_EQ(foco(), QStringLiteral("Cd_Cliente"));
        while (foco() != QLatin1String("Tp_Venda"))
            teclar(Qt::Key_Return);
        // End picks the last entry, SemNota, which the check of ListIndex below confirms is still
        // selected after the refusal.
        teclar(Qt::Key_End);
        gravarPeloTeclado();
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_TRUE(tela.isVisible()) << "the screen stays open with the user's entries";
        EXPECT_EQ(tela.controle<ComboBox>("Tp_Venda")->ListIndex(), SemNota);
        // The refused save left the dialog open, so it has to be closed here; this is also what
        // sets Ic_Cancelado.
        tela.cmdFecharSemGravar_Click();
    }));
    EXPECT_TRUE(tela.Ic_Cancelado);
    EXPECT_EQ(doCupom("Tp_Venda").paraLong(), static_cast<int>(Tp_VendaACreditoCartao));
    EXPECT_EQ(contar(QStringLiteral("Recebimento")), 0) << "the receipt was rolled back";
    EXPECT_EQ(contar(QStringLiteral("RecebimentoCupom")), 0);
}

// A company that permits no sale condition leaves the list empty: the save
// fails before its transaction, writes nothing and closes the connection it
// opened.
TEST_F(AjusteOperacaoCupomFiscalTest, SemCondicaoPermitidaOGravarFalhaAntesDaTransacao)
{
    direitos({"FlMCupomFiscal_A"});
    cupom(Tp_VendaACreditoCartao);
    // One flag for each of the five entries of Entrada; with the five at 0 the list has no entry.
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Fl_PerTpVenda11 = 0, Fl_PerTpVenda12 = 0, Fl_PerTpVenda13 = 0, "
                            "Fl_PerTpVenda21 = 0, Fl_PerTpVenda22 = 0"));
    sistema.AbrirConexao(QStringLiteral("Teste"));
    sistema.ObBOEmpresaUsuaria().Consultar(false);
    sistema.FecharConexao(QStringLiteral("Teste"));
    AjusteOperacaoCupomFiscal tela;
    ASSERT_TRUE(abrir(tela, [&] {
        // Checked before the search: the list depends on the company and is settled when the
        // dialog opens, not when a coupon is loaded.
        EXPECT_EQ(tela.controle<ComboBox>("Tp_Venda")->ListCount(), 0);
        buscarPeloTeclado();
        // The text is taken from the error itself, so a change of its wording does not break this
        // test.
        caixas.esperar(erro(ErroEdicao::erro(ErroEdicao::SemSelecao).descricao()), vbOK);
        gravarPeloTeclado();
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_TRUE(tela.isVisible());
        // Checked while the dialog is still up, so that it is the failed save that must have
        // closed the connection, not the closing of the dialog.
        EXPECT_EQ(sistema.ObVO().ConnectionDb().State(), db::adStateClosed);
        tela.cmdFecharSemGravar_Click();
    }));
    EXPECT_EQ(doCupom("Tp_Venda").paraLong(), static_cast<int>(Tp_VendaACreditoCartao));
    EXPECT_EQ(contar(QStringLiteral("Recebimento")), 0);
}

// Called without `abrir`, which would announce a dialog that must not come up. The refusal is a
// message box, a false result and no modal dialog run.
TEST_F(AjusteOperacaoCupomFiscalTest, SemDireitoAlgumATelaNaoAbre)
{
    direitos({});
    caixas.esperar(erro(QStringLiteral("Acesso negado")), vbOK);
    AjusteOperacaoCupomFiscal tela;
    EXPECT_FALSE(tela.MostrarModal());
    EXPECT_TRUE(modais.executados().isEmpty());
}

// Only the alteration right stores: with the query right alone the save is
// refused and writes nothing.
TEST_F(AjusteOperacaoCupomFiscalTest, SoODireitoDeConsultaNaoGrava)
{
    direitos({"FlMCupomFiscal_C"});
    cupom(Tp_VendaACreditoCartao);
    AjusteOperacaoCupomFiscal tela;
    ASSERT_TRUE(abrir(tela, [&] {
        buscarPeloTeclado();
        // The query right is enough to search and see the coupon; only the save below is refused.
        EXPECT_EQ(tela.controle<TextBox>("Vl_TotalLiquido")->Text(), QStringLiteral("120,00"));
        caixas.esperar(erro(QStringLiteral("Acesso negado")), vbOK);
        // The button still takes the focus and can be pressed without the right: the refusal comes
        // on pressing it.
        tela.controle<QPushButton>("cmdGravarFechar")->setFocus();
        teclar(Qt::Key_Space);
        EXPECT_EQ(caixas.pendentes(), size_t(0));
        EXPECT_TRUE(tela.isVisible());
        teclar(Qt::Key_F, Qt::AltModifier);
        // The dialog may close only after further events are processed, so it is polled for up to
        // 50 x 20 ms, one second, ending as soon as it hides.
        for (int i = 0; i < 50 && tela.isVisible(); ++i)
            QTest::qWait(20);
        EXPECT_FALSE(tela.isVisible());
    }));
    EXPECT_TRUE(tela.Ic_Cancelado);
    EXPECT_EQ(contar(QStringLiteral("Recebimento")), 0);
    EXPECT_EQ(doCupom("Tp_Venda").paraLong(), static_cast<int>(Tp_VendaACreditoCartao));
}

// Covers how stored values are laid out and formatted in the two grids. Row 0 holds the headings,
// so two items give 3 rows and one receipt gives 2.
TEST_F(AjusteOperacaoCupomFiscalTest, GradesDeItensERecebimentos)
{
    direitos({"FlMCupomFiscal_A"});
    cupom(Tp_VendaAcertadaSemEmissaoNF);
    // The last argument appears in column 9 of the items: NULL is shown as "-" and 1234 with its
    // thousands separator, "1.234".
    item(1, 10, "NULL");
    item(2, 20, "1234");
    receber(1, 7, "120");
    AjusteOperacaoCupomFiscal tela;
    ASSERT_TRUE(abrir(tela, [&] {
        buscarPeloTeclado();
        const FlexGrid& itens = *tela.controle<FlexGrid>("GridItens");
        const FlexGrid& recebimentos = *tela.controle<FlexGrid>("GridRecebimentos");
        ASSERT_EQ(itens.Rows(), 3);
        // Column 0 stays empty, so the data starts at column 1. The figures agree with each other:
        // 2,5 at 4,80 gives 12,00.
        const QStringList primeiro = {QString(), QStringLiteral("1"), QStringLiteral("OLEO 20W50"),
                                      QStringLiteral("5102"), QStringLiteral("00"), QStringLiteral("2,5"),
                                      QStringLiteral("4,80"), QStringLiteral("12,00"), QStringLiteral("17,0"),
                                      QStringLiteral("-")};
        for (int c = 0; c < primeiro.size(); ++c)
            EXPECT_EQ(itens.TextMatrix(1, c), primeiro[c]) << "column " << c;
        EXPECT_EQ(itens.TextMatrix(2, 9), QStringLiteral("1.234"));
        EXPECT_EQ(itens.ColWidth(2), 2850);
        ASSERT_EQ(recebimentos.Rows(), 2);
        EXPECT_EQ(recebimentos.TextMatrix(0, 1), QStringLiteral("Nº Rec."));
        EXPECT_EQ(recebimentos.TextMatrix(1, 1), QStringLiteral("1"));
        EXPECT_EQ(recebimentos.TextMatrix(1, 2), QStringLiteral("DINHEIRO"));
        // The 7 given to `receber` is padded to three digits, whereas the agency 0 below is shown
        // as blank.
        EXPECT_EQ(recebimentos.TextMatrix(1, 3), QStringLiteral("007"));
        EXPECT_EQ(recebimentos.TextMatrix(1, 4), QString()) << "agency 0";
        EXPECT_EQ(recebimentos.TextMatrix(1, 7), QStringLiteral("120,00"));
        EXPECT_EQ(tela.controle<TextBox>("Nm_Funcionario")->Text(), QStringLiteral("JOAO DO CAIXA"));
        EXPECT_EQ(tela.controle<TextBox>("Nm_Vendedor")->Text(), QStringLiteral("MARIA VENDEDORA"));
        EXPECT_EQ(tela.controle<TextBox>("Dt_AberturaCaixa")->Text(), QStringLiteral("17/12/2026"));
        EXPECT_FALSE(tela.controle<QWidget>("No_Impressora")->isEnabled()) << "the key is kept";
        teste::fotografar(tela, QStringLiteral("AjusteOperacaoCupomFiscal"));
        // The findings are joined into one string, so that a failure prints which texts are cut
        // and not merely how many.
        EXPECT_EQ(teste::textosCortados(tela).join(QStringLiteral("; ")).toStdString(), "");

        tela.cmdFecharSemGravar_Click();
    }));
}

// The "S" marks the coupon as invoiced. Its customer is locked, and the focus after the search
// lands on the vehicle instead of the customer, from where Enter passes over the dates.
TEST_F(AjusteOperacaoCupomFiscalTest, CupomFaturadoTravaOClienteEPulaAsDatas)
{
    direitos({"FlMCupomFiscal_A"});
    cupom(Tp_VendaACreditoPlaca, "S");
    AjusteOperacaoCupomFiscal tela;
    ASSERT_TRUE(abrir(tela, [&] {
        buscarPeloTeclado();
        EXPECT_TRUE(tela.controle<TextBox>("Cd_Cliente")->Locked());
        for (const char* grade : {"GridItens", "GridRecebimentos"}) {
            // A grid without data keeps its heading and one blank row, so 2 rows do not mean that
            // something was found; the empty cell below tells the difference.
            EXPECT_EQ(tela.controle<FlexGrid>(grade)->Rows(), 2) << grade << ": one empty row";
            EXPECT_EQ(tela.controle<FlexGrid>(grade)->TextMatrix(1, 1), QString()) << grade;
        }
        EXPECT_EQ(foco(), QStringLiteral("Cd_Veiculo")) << "customer and due date out of the Tab order";
        teclar(Qt::Key_Return);
        EXPECT_EQ(foco(), QStringLiteral("Tp_Venda"));
        teclar(Qt::Key_Return);
        EXPECT_EQ(foco(), QStringLiteral("Tp_ImpNf")) << "the invoicing date skipped";
        tela.cmdFecharSemGravar_Click();
    }));
}

// "?" in the customer field opens the person search; the chosen code goes
// into the field, its name beside it, and the focus moves on.
TEST_F(AjusteOperacaoCupomFiscalTest, InterrogacaoNoClienteAbreABusca)
{
    direitos({"FlMCupomFiscal_A"});
    cupom(Tp_VendaACreditoCartao);
    executar(QStringLiteral("INSERT INTO Pessoa (Cd_Pessoa, Nm_Pessoa) VALUES (301, 'POSTO AMIGO')"));
    // The person also needs a row in Cliente to be accepted as the coupon's customer.
    executar(QStringLiteral("INSERT INTO Cliente (Cd_PessoaUsuaria, Cd_Cliente, No_SituacaoCredito, Vl_Limite, "
                            "Tx_DesNf, Tx_AcrNF) VALUES (1, 301, 2, 0, 0, 0)"));
    AjusteOperacaoCupomFiscal tela;
    ASSERT_TRUE(abrir(tela, [&] {
        buscarPeloTeclado();
        ASSERT_EQ(foco(), QStringLiteral("Cd_Cliente"));
        // Announced before "?" is typed, because the search opens as a second modal dialog inside
        // this one and has to be answered before the typing can go on.
        modais.esperar(QStringLiteral("BuscaGenerica"), [](QDialog& d) {
            auto& busca = static_cast<BuscaGenerica&>(d);
            busca.cmdPesquisar_Click();
            FlexGrid& grade = *busca.controle<FlexGrid>("Grid");
            // The row is found by its code in column 1, starting after the headings, so the order
            // of the results does not matter.
            for (int linha = 1; linha < grade.Rows(); ++linha)
                if (grade.TextMatrix(linha, 1) == QLatin1String("301"))
                    grade.setRow(linha);
            grade.setFocus();
            QTest::keyClick(&grade, Qt::Key_Return);
        });
        digitar(QStringLiteral("?"));
        QCoreApplication::processEvents();
        EXPECT_EQ(tela.controle<TextBox>("Cd_Cliente")->Text(), QStringLiteral("301"));
        EXPECT_EQ(tela.controle<TextBox>("Nm_Pessoa")->Text(), QStringLiteral("POSTO AMIGO"));
        // The dialog's own focusWidget() is asked because it answers even when the window has not
        // become active again after the nested dialog closed.
        ASSERT_TRUE(tela.focusWidget());
        EXPECT_EQ(tela.focusWidget()->objectName(), QStringLiteral("Dt_Vencimento"));
        tela.cmdFecharSemGravar_Click();
    }));
}

// "/" ends a picker's part typed and goes on to the next; Enter in the due date moves the
// focus on and Esc back.
TEST_F(AjusteOperacaoCupomFiscalTest, BarraEEnterNosSeletoresDeData)
{
    // No coupon is inserted: the pickers can be typed into before any search.
    direitos({"FlMCupomFiscal_A"});
    AjusteOperacaoCupomFiscal tela;
    ASSERT_TRUE(abrir(tela, [&] {
        for (const char* nome : {"Dt_Emissao", "Dt_Vencimento", "Dt_Fechamento"}) {
            SCOPED_TRACE(nome);
            auto* seletor = tela.controle<DTPicker>(nome);
            seletor->setFocus(Qt::TabFocusReason);
            // With the single digits 1 and 2 the slash is what ends the part. The day comes first,
            // so the result is 1 February, not 2 January.
            digitar(QStringLiteral("1/2/2020"));
            QCoreApplication::processEvents();
            EXPECT_EQ(seletor->Value().date(), QDate(2020, 2, 1));
        }
        tela.controle<DTPicker>("Dt_Vencimento")->setFocus();
        teclar(Qt::Key_Return);
        EXPECT_EQ(foco(), QStringLiteral("Cd_Veiculo"));
        tela.controle<DTPicker>("Dt_Vencimento")->setFocus();
        teclar(Qt::Key_Escape);
        EXPECT_EQ(foco(), QStringLiteral("Cd_Cliente"));
        tela.cmdFecharSemGravar_Click();
    }));
}

// A due or closing day its month lacks, typed: "Gravar e fechar" says so
// by the field's caption and the screen stays, nothing stored, the typed
// text kept and the focus back on it; typed again, the save stores it.
TEST_F(AjusteOperacaoCupomFiscalTest, DataQueNaoExisteRecusadaNadaGravado)
{
    // An impossible date may be typed and left behind while the user moves through the fields; it
    // is the save that refuses it. Both dates go through the refusal and the correction.
    direitos({"FlMCupomFiscal_A"});
    const struct {
        const char* campo;
        const char* legenda;
    } casos[] = {{"Dt_Vencimento", "Data Vencimento"}, {"Dt_Fechamento", "Data Fatura"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        executar(QStringLiteral("DELETE FROM CupomFiscal"));
        // Settled, so that saving it as it stands stores the screen's dates.
        cupom(Tp_VendaAcertadaSemEmissaoNF);
        // Reads the table again at each call and turns NULL into text, so that a date never stored
        // can be compared like any other value.
        const auto gravada = [&] {
            const Variant v = doCupom(c.campo);
            return v.ehNull() ? QStringLiteral("NULL") : v.paraData().toString(Qt::ISODate);
        };
        const QString antes = gravada();
        AjusteOperacaoCupomFiscal tela;
        ASSERT_TRUE(abrir(tela, [&] {
            buscarPeloTeclado();
            for (int i = 0; i < 40 && foco() != QLatin1String(c.campo); ++i)
                teclar(Qt::Key_Return);
            ASSERT_EQ(foco(), QLatin1String(c.campo));
            const DTPicker& seletor = *tela.controle<DTPicker>(c.campo);
            // Typed without slashes, the digits fill the parts in turn: 31, 02, 2024. The picker
            // keeps that text although February has no such day.
            digitar(QStringLiteral("31022024"));
            ASSERT_EQ(seletor.text(), QStringLiteral("31/02/2024"));
            caixas.esperar({QStringLiteral("O valor de %1 não é uma data válida.").arg(QLatin1String(c.legenda)),
                            QStringLiteral("Erro na data"), vbOKOnly, vbExclamation},
                           vbOK);
            gravarPeloTeclado();
            EXPECT_EQ(caixas.pendentes(), 0u);
            EXPECT_TRUE(tela.isVisible());
            EXPECT_EQ(gravada(), antes);
            EXPECT_EQ(seletor.text(), QStringLiteral("31/02/2024"));
            EXPECT_EQ(foco(), QLatin1String(c.campo));
            // This compares pointers, not text; it works because `c` refers to the array's own
            // element. The picture is thus taken for the second case alone.
            if (c.campo == casos[1].campo)
                teste::fotografar(tela, QStringLiteral("AjusteCupomDataRecusada"));
            // Selecting the whole text makes the new digits start again at the day. 2024 is a leap
            // year, so 29 February exists and the save goes through.
            teclar(Qt::Key_A, Qt::ControlModifier);
            digitar(QStringLiteral("29022024"));
            gravarPeloTeclado();
            EXPECT_FALSE(tela.isVisible());
        }));
        EXPECT_EQ(gravada(), Data::civil(QDate(2024, 2, 29)).toString(Qt::ISODate));
    }
}

// No coupon is inserted, so the search finds nothing: the dialog returns to its idle state, the
// second tab stays disabled and the grids show just their blank row.
TEST_F(AjusteOperacaoCupomFiscalTest, CupomInexistenteDeixaATelaOciosaComAsGradesVazias)
{
    direitos({"FlMCupomFiscal_A"});
    AjusteOperacaoCupomFiscal tela;
    ASSERT_TRUE(abrir(tela, [&] {
        caixas.esperar({QStringLiteral("Registro não encontrado"), QStringLiteral("Registro inexistente"), vbOKOnly,
                        vbCritical},
                       vbOK);
        buscarPeloTeclado();
        EXPECT_EQ(tela.ObcihGerenciamentoFormulario()->No_Andamento(), 0);
        EXPECT_FALSE(tela.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->isTabEnabled(1));
        EXPECT_EQ(tela.controle<FlexGrid>("GridItens")->Rows(), 2);
        tela.cmdFecharSemGravar_Click();
    }));
}

// Another office changes the coupon's plate and its customer's
// identification after this one's search; this one's save of the sale
// condition is refused with the framework's words, the screen left open
// and nothing of it stored (the condition, no receipt, the other's two
// values); searched again in a new dialog, its save passes over them.
TEST_F(AjusteOperacaoCupomFiscalTest, CupomAlteradoEmOutroComputadorRecusado)
{
    direitos({"FlMCupomFiscal_A", "FlMCupomFiscal_C"});
    cupom(Tp_VendaACreditoCartao);
    // Registers the plate that the other office will put on the coupon, so that the second save
    // finds it among the customer's vehicles.
    executar(QStringLiteral("INSERT INTO Veiculo (Cd_PessoaUsuaria, Cd_Veiculo, Cd_Cliente, No_SituacaoCredito, "
                            "Fl_AbastecerSomento1VezDia, Vl_Limite) VALUES (1, 'XYZ9876', 300, 2, 0, 0)"));
    // Joins condition, plate, identification and number of receipts into one text, so a single
    // comparison covers what must change and what must not.
    const auto guardado = [&] {
        return QStringLiteral("%1|%2|%3|%4")
            .arg(QString::number(doCupom("Tp_Venda").paraLong()), doCupom("Cd_Veiculo").paraString(),
                 doCupom("Nm_IdCliente").paraString(), QString::number(contar(QStringLiteral("Recebimento"))));
    };
    const QString doOutro = QStringLiteral("%1|XYZ9876|MOTORISTA B|0").arg(static_cast<int>(Tp_VendaACreditoCartao));
    {
        AjusteOperacaoCupomFiscal tela;
        ASSERT_TRUE(abrir(tela, [&] {
            buscarPeloTeclado();
            // Run between the search and the save, while the dialog still holds the values it
            // read; that is what makes its copy out of date.
            executar(QStringLiteral("UPDATE CupomFiscal SET Cd_Veiculo = 'XYZ9876', Nm_IdCliente = 'MOTORISTA B'"));
            caixas.esperar(erro(QStringLiteral("Este registro foi alterado em outro computador depois da consulta. "
                                               "Consulte-o novamente.")),
                           vbOK);
            // The variant that does not expect the dialog to hide, as this save is refused.
            escolherCondicao(SemNota);
            EXPECT_EQ(caixas.pendentes(), size_t(0));
            EXPECT_TRUE(tela.isVisible()) << "the screen stays open with the user's entries";
            EXPECT_EQ(sistema.ObVO().ConnectionDb().State(), db::adStateClosed);
            tela.cmdFecharSemGravar_Click();
        }));
        EXPECT_TRUE(tela.Ic_Cancelado);
        EXPECT_EQ(guardado().toStdString(), doOutro.toStdString());
    }
    AjusteOperacaoCupomFiscal tela;
    ASSERT_TRUE(abrir(tela, [&] {
        buscarPeloTeclado();
        // The new search has read the other office's plate, so the dialog's copy matches the table
        // again and the same change of condition is accepted.
        EXPECT_EQ(tela.controle<TextBox>("Cd_Veiculo")->Text(), QStringLiteral("XYZ9876"));
        escolherCondicaoEGravar(tela, SemNota);
    }));
    EXPECT_FALSE(tela.Ic_Cancelado);
    // Compared with the refused attempt, the condition has changed and the receipts went from 0 to
    // 1, while the other office's two values are still there.
    EXPECT_EQ(guardado().toStdString(),
              QStringLiteral("%1|XYZ9876|MOTORISTA B|1").arg(static_cast<int>(Tp_VendaAcertadaSemEmissaoNF)).toStdString());
}

}  // namespace
