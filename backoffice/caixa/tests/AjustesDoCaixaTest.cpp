/*
 * Drives the closing screen of a cashier's shift by keyboard against a database and checks what
 * its adjustment buttons store in the shift, its receipts, coupons and divergences. A test fills
 * the tables, calls abrirTurno to bring shift 4 onto the screen, registers the answers for the
 * dialog and for the message boxes, and then presses the button with ajustar or pressionar. The
 * answers have to be registered before the press, because the modal dialog runs and ends inside
 * it. Results are then read both from the screen's fields and with SQL, so that a total shown but
 * not stored, or stored but not shown, is noticed.
 */
#include "TelaDeCaixaNoBanco.h"

#include "BOCaixa.h"
#include "Caixa.h"
#include "ComboBox.h"
#include "DivergenciaCaixa.h"
#include "PontoDeParada.h"
#include "TextBox.h"
#include "VOCaixa.h"

#include <QPushButton>
#include <QTabWidget>
#include <functional>

namespace {

// A closed shift 4 on the screen, altering, for a user with the
// alteration right.
class AjustesDoCaixaTest : public TelaDeCaixaNoBanco {
protected:
    void SetUp() override
    {
        TelaDeCaixaNoBanco::SetUp();
        // A skip in the base set-up ends only that function, so it is asked for here before any
        // SQL runs.
        if (IsSkipped())
            return;
        direitos({"FlMFecCai_A"});
        // Situation 2 is the closed shift; the row itself comes from the base fixture.
        executar(QStringLiteral("UPDATE Caixa SET Cd_Situacao = 2 WHERE Cd_Caixa = 4"));
    }
    void TearDown() override
    {
        // The action is installed through a static call and would outlive the test that set it, so
        // one that throws would still strike in the tests after it.
        PontoDeParada::instalarAcao({});
        TelaDeCaixaNoBanco::TearDown();
    }

    // The shift read by its key typed, as the cashier's office does.
    void abrirTurno()
    {
        // Runs after the test's own changes to the company and to the closed day, and before the
        // screen exists. Changes of that kind therefore belong ahead of the call to abrirTurno.
        empresaLida();
        tela = new Caixa;
        ASSERT_TRUE(janela->abrir(tela));
        buscarTurno();
    }
    // Also called a second time on a screen already open, after a cancel, to read the shift
    // afresh. An ASSERT that fails in this or another helper leaves only the helper: the test goes
    // on, so the first failure reported is the one to look at.
    void buscarTurno()
    {
        // The key is 12 and 1, with the field between them passed as it stands by the second
        // Return. The final check on the shift's code makes sure that this key found shift 4 and
        // no other.
        janela->menu("mnuEdicaoAlterar");
        digitar(QStringLiteral("12"));
        teclar(Qt::Key_Return);
        teclar(Qt::Key_Return);
        digitar(QStringLiteral("1"));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        teclar(Qt::Key_Space);
        ASSERT_EQ(tela->ObBOCaixa().ObVO().Cd_Caixa, turno);
    }
    // The tab's access key, then Tab up to the button, pressed with Space.
    void ajustar(Qt::Key guia, const char* botao)
    {
        teclar(guia, Qt::AltModifier);
        // The limit of 30 keeps a button that is disabled or out of the tab order from looping
        // forever; the check after the loop then reports where the focus stopped.
        for (int i = 0; i < 30 && foco() != QLatin1String(botao); ++i)
            teclar(Qt::Key_Tab);
        ASSERT_EQ(foco(), QLatin1String(botao));
        pressionar();
    }
    // Space on the button with the focus; the screen's window made active
    // again once the dialog it opened has gone, as the window system does.
    void pressionar()
    {
        // This call returns only when the dialog has been answered and closed. The focus is
        // expected to be on the button already, which is why a test can call pressionar again
        // after ajustar without walking the tabs.
        teclar(Qt::Key_Space);
        QApplication::setActiveWindow(tela->window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(tela->window()));
    }
    // The receipt-type dialog answered by the keyboard: the first letters of
    // both types, the value, the optional coupon, then "&Gravar e fechar".
    void responderAjuste(const char* estornar, const char* acrescentar, const char* valor, const char* cupomDigitado = "",
                         const char* sangria = "")
    {
        // Captured by value because the handler runs after this function has returned. Only the
        // pointers are copied, not the characters, so the callers pass literals, which last long
        // enough.
        modais.esperar(QStringLiteral("AjusteRecebimento"), [=](QDialog& d) {
            ativar(d);
            ASSERT_EQ(foco(), QStringLiteral("Cd_TipoRecebimentoEstornar"));
            digitar(QLatin1String(estornar));
            teclar(Qt::Key_Return);
            digitar(QLatin1String(acrescentar));
            teclar(Qt::Key_Return);
            digitar(QLatin1String(valor));
            teclar(Qt::Key_Return);
            // An empty text types nothing and the Return alone passes the field, so the coupon
            // stays blank and the screen has to choose one. The withdrawal below works the same
            // way.
            digitar(QLatin1String(cupomDigitado));
            teclar(Qt::Key_Return);
            digitar(QLatin1String(sangria));
            teclar(Qt::Key_Return);
            ASSERT_EQ(foco(), QStringLiteral("cmdGravarFechar"));
            teclar(Qt::Key_Return);
        });
    }
    // The divergence dialog answered by the keyboard: the type of the first
    // letter O, the description, 50,00 typed over the value, then
    // "&Gravar e fechar".
    static void divergenciaDe50(const char* descricao)
    {
        ASSERT_EQ(foco(), QStringLiteral("Cd_TipoDivergenciaCaixa"));
        digitar(QStringLiteral("O"));
        teclar(Qt::Key_Return);
        digitar(QLatin1String(descricao));
        teclar(Qt::Key_Return);
        teclar(Qt::Key_End);
        // Four Backspaces remove a value of four characters such as 0,00, so that 50 stands alone.
        // A field that opened with a longer value would keep its first digits in front of the 50.
        for (int i = 0; i < 4; ++i)
            teclar(Qt::Key_Backspace);
        digitar(QStringLiteral("50"));
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdGravarFechar"));
        teclar(Qt::Key_Space);
    }
    // The modal dialog made the active window, as the window system does.
    static void ativar(QDialog& d)
    {
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    }
    // The receipt insert stores no adjustment mark: they are known by their documents.
    int ajustes()
    {
        return contar(QStringLiteral("Recebimento"),
                      QStringLiteral("Nm_IdDocumentoRec IN ('ACR.AJUSTE', 'ESTORNO AJUSTE')"));
    }
    Variant doAjuste(const char* documento, const char* campo)
    {
        // The column name goes in bare and the document in quotes. Both are filled in by one arg
        // call, which takes the column first.
        return ler(QStringLiteral("SELECT %1 AS v FROM Recebimento WHERE Nm_IdDocumentoRec = '%2'")
                       .arg(QLatin1String(campo), QLatin1String(documento)));
    }
    Variant cupomDoAjuste(const char* documento)
    {
        // A receipt does not carry its coupon: the number is found through the link row in
        // RecebimentoCupom, so this also proves that the link was written.
        return ler(QStringLiteral("SELECT C.No_CupomFiscal AS v FROM RecebimentoCupom C INNER JOIN Recebimento R ON "
                                  "C.No_Recebimento = R.No_Recebimento WHERE R.Nm_IdDocumentoRec = '%1'")
                       .arg(QLatin1String(documento)));
    }
    Currency recebidoNoTurno()
    {
        // A reversal is stored as a negative receipt and cancels its counterpart here: 50 + 30 -
        // 30 gives 50. SUM over no rows is null, so the tests that call this first give the shift
        // a receipt.
        return ler(QStringLiteral("SELECT SUM(Vl_Recebimento) AS v FROM Recebimento WHERE Cd_Caixa = 4")).paraCurrency();
    }
    static Mensagem recusa(const char* texto)
    {
        // The texts have accents, hence fromUtf8; read as Latin-1 they would not match the message
        // shown.
        return {QString::fromUtf8(texto), QStringLiteral("Ajuste não permitido"), vbOKOnly, vbCritical};
    }

    // Null until abrirTurno; tests that loop close the screen before a new one takes its place
    // here.
    Caixa* tela = nullptr;
};

// The pair goes to the coupon typed, or the first settled sale (21 to 28)
// in issue order, or the first coupon.
TEST_F(AjustesDoCaixaTest, CupomDosRecebimentosDoAjuste)
{
    struct Caso {
        const char* nome;
        std::vector<int> vendas;  // coupons 101, 102, ... issued in this order
        const char* digitado;
        int32_t escolhido;
    };
    // In the first case coupon 101 is a sale of type 11 and is passed over for 102, the first in
    // the range. In the third, 29 sits on coupon 102, so counting it would give 102 instead of the
    // fallback 101. In the last, the search alone would give 102, and the typed 103 wins over it.
    const Caso casos[] = {
        {"11, 21, 22", {11, 21, 22}, "", 102},
        {"todos 11", {11, 11}, "", 101},
        {"20 e 29 nunca", {20, 29, 11}, "", 101},
        {"digitado", {11, 21, 22}, "103", 103},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The links go before the receipts and coupons they join, so that no row is left pointing
        // at a deleted one. Each case then numbers its coupons from 101 again.
        executar(QStringLiteral("DELETE FROM RecebimentoCupom"));
        executar(QStringLiteral("DELETE FROM Recebimento"));
        executar(QStringLiteral("DELETE FROM CupomFiscal"));
        // The index becomes the second digit of the hour: 10:00:00 for coupon 101, 11:00:00 for
        // 102, 12:00:00 for 103. Issue order thus follows the number, and the scheme holds for at
        // most ten sales.
        for (size_t i = 0; i < c.vendas.size(); ++i)
            cupom(101 + static_cast<int>(i), c.vendas[i], "40", true, turno,
                  QStringLiteral("1%1:00:00").arg(i).toLatin1().constData());
        abrirTurno();
        responderAjuste("D", "C", "30", c.digitado);
        // One message is expected for the pair, not one for each receipt.
        caixas.esperar({QStringLiteral("Registro inserido com sucesso!"), QStringLiteral("Registro inserido"), vbOKOnly,
                        vbInformation},
                       vbOK);
        ajustar(Qt::Key_D, "cmdAjustarTipoDeRecebimento");
        EXPECT_EQ(cupomDoAjuste("ACR.AJUSTE").paraLong(), c.escolhido);
        EXPECT_EQ(cupomDoAjuste("ESTORNO AJUSTE").paraLong(), c.escolhido);
        // Closed, and its pending events handled, before the next case deletes the rows this
        // screen was showing.
        tela->close();
        QCoreApplication::processEvents();
    }
}

// 30,00 moved from type 1 to type 2: one receipt of each, both today,
// adjustments, the shift's receipts the same in total.
TEST_F(AjustesDoCaixaTest, AjusteDeTipoGravaOsDoisRecebimentos)
{
    cupom(7, 21, "50");
    recebimento(1, "50", 7);
    abrirTurno();
    // D picks type 1, to be reversed, and C picks type 2, to be increased. The coupon is left
    // blank, so the 7 checked as coupon below was chosen by the screen, while the 7 checked as
    // withdrawal was typed here.
    responderAjuste("D", "C", "30", "", "7");
    caixas.esperar({QStringLiteral("Registro inserido com sucesso!"), QStringLiteral("Registro inserido"), vbOKOnly,
                    vbInformation},
                   vbOK);
    ajustar(Qt::Key_D, "cmdAjustarTipoDeRecebimento");
    EXPECT_EQ(ajustes(), 2);
    EXPECT_EQ(doAjuste("ACR.AJUSTE", "Cd_TipoRecebimento").paraLong(), 2);
    EXPECT_EQ(doAjuste("ACR.AJUSTE", "Vl_Recebimento").paraCurrency(), Currency::deInteiro(30));
    EXPECT_EQ(doAjuste("ESTORNO AJUSTE", "Cd_TipoRecebimento").paraLong(), 1);
    EXPECT_EQ(doAjuste("ESTORNO AJUSTE", "Vl_Recebimento").paraCurrency(), Currency::deInteiro(-30));
    for (const char* documento : {"ACR.AJUSTE", "ESTORNO AJUSTE"}) {
        SCOPED_TRACE(documento);
        EXPECT_EQ(doAjuste(documento, "Dt_Recebimento").paraData(), hoje);
        EXPECT_EQ(doAjuste(documento, "Cd_Caixa").paraLong(), turno);
        EXPECT_EQ(doAjuste(documento, "Tp_DocDebito").paraLong(), 20);
        EXPECT_EQ(doAjuste(documento, "No_Sangria").paraLong(), 7) << "the typed withdrawal";
        EXPECT_EQ(cupomDoAjuste(documento).paraLong(), 7);
    }
    EXPECT_EQ(recebidoNoTurno(), Currency::deInteiro(50));
}

// A failure between the two receipts leaves neither.
TEST_F(AjustesDoCaixaTest, FalhaNoSegundoRecebimentoNaoDeixaNenhum)
{
    cupom(7, 21, "50");
    recebimento(1, "50", 7);
    abrirTurno();
    // The action is called with the name of the point reached, so the name is compared and other
    // points pass untouched. The error thrown must come back as the message box expected below.
    PontoDeParada::instalarAcao([](const char* ponto) {
        if (QLatin1String(ponto) == QLatin1String("Caixa.cmdAjustarTipoDeRecebimento_Click"))
            throw Erro(ErroNumero::FalhaGenerica, QStringLiteral("falha do teste"), QStringLiteral("Teste"));
    });
    responderAjuste("D", "C", "30");
    caixas.esperar(erro(QStringLiteral("falha do teste")), vbOK);
    ajustar(Qt::Key_D, "cmdAjustarTipoDeRecebimento");
    // Zero rather than one: the first receipt, already inserted when the error struck, has to be
    // undone as well.
    EXPECT_EQ(ajustes(), 0);
    EXPECT_EQ(recebidoNoTurno(), Currency::deInteiro(50));
    // The failing path must also leave the connection closed.
    EXPECT_FALSE(ModuleVarnelo::ObBOSistema().ObVO().ConnectionDb().State());
}

// The first two refusals are set up with the dialog's answers registered, the last with none. The
// count of adjustments after each one shows that a refusal writes no receipt, not even half of the
// pair.
TEST_F(AjustesDoCaixaTest, AjusteDeTipoRecusado)
{
    abrirTurno();
    responderAjuste("D", "C", "30");
    caixas.esperar(recusa("Não existe cupom fiscal neste caixa, não é permitido fazer ajuste de recebimento."), vbOK);
    ajustar(Qt::Key_D, "cmdAjustarTipoDeRecebimento");
    EXPECT_EQ(ajustes(), 0);

    // Inserted while the screen is open and not searched again. The next press must therefore look
    // the coupons up in the table: it now finds coupon 7, and the complaint changes to the typed
    // 8, which is not in the shift.
    cupom(7, 21, "50");
    responderAjuste("D", "C", "30", "8");
    caixas.esperar(recusa("O cupom fiscal informado não pertence a este caixa."), vbOK);
    pressionar();
    EXPECT_EQ(ajustes(), 0);

    // A record that says conferred is refused before any dialog.
    tela->ObBOCaixa().ObVO().Cd_Situacao = Cd_SituacaoConferido;
    // The situation was changed only in the screen's record, while the table still says 2, so this
    // refusal depends on what is in memory.
    caixas.esperar(recusa("Caixa conferido, não é permitido fazer ajuste de recebimento. Caso tenha alterado é "
                          "necessário salvar primeiro."),
                   vbOK);
    pressionar();
    EXPECT_EQ(ajustes(), 0);
}

// A saved divergence of credit nature is recomputed into the shift and
// stored while its day is open; on a closed day only the divergence is.
TEST_F(AjustesDoCaixaTest, DivergenciaDeCreditoEntraNosTotais)
{
    for (const bool diaFechado : {false, true}) {
        SCOPED_TRACE(diaFechado ? "dia fechado" : "dia aberto");
        // What the first turn stored would otherwise be counted again in the second, 50 + 50, and
        // the zero totals expected on a closed day would prove nothing.
        executar(QStringLiteral("DELETE FROM DivergenciaCaixa"));
        executar(QStringLiteral("UPDATE Caixa SET Vl_OutrosCreditos = 0, Vl_TotCreditos = 0, Vl_Diferenca = 0"));
        // The day counts as open when the closing lies before the shift's date: 1 March against a
        // shift of 5 March. In the second turn the shift's own day is closed.
        fecharDia(diaFechado ? hoje : Data::civil(QDate(2024, 3, 1)));
        abrirTurno();
        // The starting point is checked so that the 50,00 seen later can come only from the
        // dialog.
        ASSERT_EQ(tela->controle<TextBox>("Vl_TotCreditos")->Text(), QStringLiteral("0,00"));
        modais.esperar(QStringLiteral("DivergenciaCaixa"), [](QDialog& d) {
            ativar(d);
            divergenciaDe50("  troco ");
        });
        ajustar(Qt::Key_D, "cmdAjustarOutrosCreditos");
        // Checked in both turns, since the divergence is stored whether the day is open or closed.
        // Type 2 is the one picked by the letter O.
        EXPECT_EQ(ler(QStringLiteral("SELECT Vl_Divergencia AS v FROM DivergenciaCaixa WHERE Cd_Caixa = 4 AND "
                                     "Cd_TipoDivergenciaCaixa = 2"))
                      .paraCurrency(),
                  Currency::deInteiro(50));
        // With no debits against it, a credit of 50 moves the credits, their total and the
        // difference alike. On the closed day the screen must stay at zero just as the table does.
        const QString esperado = diaFechado ? QStringLiteral("0,00") : QStringLiteral("50,00");
        EXPECT_EQ(tela->controle<TextBox>("Vl_OutrosCreditos")->Text(), esperado);
        EXPECT_EQ(tela->controle<TextBox>("Vl_TotCreditos")->Text(), esperado);
        EXPECT_EQ(tela->controle<TextBox>("Vl_Diferenca")->Text(), esperado);
        EXPECT_EQ(doCaixa("Vl_OutrosCreditos").paraCurrency(), diaFechado ? Currency() : Currency::deInteiro(50));
        tela->close();
        QCoreApplication::processEvents();
    }
}

// A shift another office changed after the search, adjusted here: the
// dialog's own record is stored, and the refusal of the shift's save says
// so; searched again, the shift's conclusion takes the adjustment into its
// totals beside the other's change.
TEST_F(AjustesDoCaixaTest, AjusteGravadoSobreTurnoAlteradoEmOutroComputador)
{
    executar(QStringLiteral("UPDATE Caixa SET Vl_OutrosCreditos = 0, Vl_VendaCredito = 0, Vl_SobraSangria = 0"));
    executar(QStringLiteral("UPDATE EmpresaUsuaria SET Fl_PerTpVenda11 = 1, Fl_PerTpVenda12 = 1, Fl_PerTpVenda13 = 1, "
                            "Fl_PerTpVenda21 = 1, Fl_PerTpVenda22 = 1"));
    fecharDia(Data::civil(QDate(2024, 3, 1)));
    direitos({"FlMFecCai_A", "FlMCupomFiscal_A", "FlMCupomFiscal_C"});
    tipoDeRecebimento(5, "DINHEIRO");
    // recusa is the opening sentence of the refusal, and totalGuardado the column of Caixa to
    // watch. Despite its name, antes holds a query run after the dialog, and depois the result it
    // must give. totalAntes and totalDepois are the column's values after the refused save and
    // after the later conclusion.
    struct Caso {
        const char* nome;
        Qt::Key guia;
        const char* botao;
        const char* dialogo;
        std::function<void()> responder;
        const char* recusa;
        const char* totalGuardado;
        const char* antes;
        const char* depois;
        const char* totalAntes;
        const char* totalDepois;
    };
    const auto divergencia = [] { divergenciaDe50(""); };
    // Coupon 8 of the shift, on card credit, settled without an invoice.
    const auto vendaACredito = [] {
        ASSERT_EQ(foco(), QStringLiteral("No_Impressora"));
        digitar(QStringLiteral("1"));
        teclar(Qt::Key_Return);
        digitar(QStringLiteral("8"));
        teclar(Qt::Key_Return);
        teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdBuscarDadosPersistidos"));
        teclar(Qt::Key_Space);
        // Return walks the fields up to the sale type; the limit of 40 ends the walk if the field
        // can't be reached, and the check below then fails.
        for (int i = 0; i < 40 && foco() != QLatin1String("Tp_Venda"); ++i)
            teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("Tp_Venda"));
        // End picks the last entry of the list, which has to be the sale type 21 that the case
        // reads back. A type listed after it would change what is recorded.
        teclar(Qt::Key_End);
        for (int i = 0; i < 40 && foco() != QLatin1String("cmdGravarFechar"); ++i)
            teclar(Qt::Key_Return);
        ASSERT_EQ(foco(), QStringLiteral("cmdGravarFechar"));
        teclar(Qt::Key_Space);
    };
    // The divergence takes Vl_OutrosCreditos from 0 to 50. The sale takes Vl_VendaCredito from 30
    // to 0, because coupon 8, worth 30, leaves type 11 for type 21.
    const Caso casos[] = {
        {"divergencia", Qt::Key_D, "cmdAjustarOutrosCreditos", "DivergenciaCaixa", divergencia,
         "A divergência foi gravada; os totais do caixa a incluem na próxima conclusão. ", "Vl_OutrosCreditos",
         "SELECT COUNT(*) AS v FROM DivergenciaCaixa WHERE Cd_Caixa = 4 AND Vl_Divergencia = 50", "1", "0", "50"},
        {"venda a credito", Qt::Key_D, "cmdAjustarVendasACredito", "AjusteOperacaoCupomFiscal", vendaACredito,
         "O ajuste do cupom foi gravado; os totais do caixa o incluem na próxima conclusão. ", "Vl_VendaCredito",
         "SELECT Tp_Venda AS v FROM CupomFiscal WHERE No_CupomFiscal = 8", "21", "30", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar(QStringLiteral("DELETE FROM DivergenciaCaixa"));
        executar(QStringLiteral("DELETE FROM RecebimentoCupom"));
        executar(QStringLiteral("DELETE FROM Recebimento"));
        executar(QStringLiteral("DELETE FROM ItemCupomFiscal"));
        executar(QStringLiteral("DELETE FROM CupomFiscal"));
        // Also clears the 7 that the other computer's change left in the previous case. The 30 on
        // credit matches coupon 8, inserted next.
        executar(QStringLiteral("UPDATE Caixa SET Vl_OutrosCreditos = 0, Vl_VendaCredito = 30, Vl_SobraSangria = 0"));
        cupom(8, 11, "30");
        item(8, 1, "1", "30");
        executar(QStringLiteral("UPDATE ItemCupomFiscal SET Vl_UnitTabela = 30, Tx_Icms = 17, Tx_BaseCalculo = 100"));
        executar(QStringLiteral("UPDATE CupomFiscal SET FL_Fechada = 'N', Tp_ImpNf = 1, No_Km = 0, Cd_Cliente = 0, "
                                "Cd_Vendedor = 0, Cd_Veiculo = '', Nm_IdCliente = '', Id_CampoExtraCF = ''"));
        abrirTurno();
        // Has to come after abrirTurno: made earlier, the change would be read with the shift, and
        // the save would have nothing to refuse.
        banco.executarDeFora(QStringLiteral("UPDATE Caixa SET Vl_SobraSangria = 7 WHERE Cd_Caixa = 4"));
        modais.esperar(QLatin1String(c.dialogo), [&](QDialog& d) {
            ativar(d);
            c.responder();
        });
        // The box joins two sentences, the case's own about the record already stored and the
        // general one about the shift changed elsewhere.
        caixas.esperar(erro(QString::fromUtf8(c.recusa) + QStringLiteral("Este registro foi alterado em outro computador "
                                                                     "depois da consulta. Consulte-o novamente.")),
                       vbOK);
        ajustar(c.guia, c.botao);
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(ler(QLatin1String(c.antes)).paraString().toStdString(), c.depois) << "the dialog's record stored";
        // The refused save must not put the screen's older value over the other computer's 7.
        EXPECT_EQ(doCaixa("Vl_SobraSangria").paraCurrency(), Currency::deInteiro(7));
        EXPECT_EQ(doCaixa(c.totalGuardado).paraCurrency().paraTextoSql().toStdString(), c.totalAntes)
            << "the refused save stored nothing";

        // Cancelling drops the outdated record, and the new search brings the shift in as it is
        // now, with the 7 in it. Only then can the conclusion be accepted.
        janela->menu("mnuEdicaoCancelar");
        buscarTurno();
        // Counted before the conclusion because the list already holds the refusal; an equal count
        // afterwards means that no message appeared.
        const size_t mostradas = caixas.mostradas().size();
        janela->menu("mnuEdicaoConcluir");
        EXPECT_EQ(caixas.mostradas().size(), mostradas);
        EXPECT_EQ(doCaixa(c.totalGuardado).paraCurrency().paraTextoSql().toStdString(), c.totalDepois)
            << "the conclusion's totals take the adjustment";
        // The conclusion writes the shift from the record just read, so the other computer's
        // change survives beside the new total.
        EXPECT_EQ(doCaixa("Vl_SobraSangria").paraCurrency(), Currency::deInteiro(7));
        tela->close();
        QCoreApplication::processEvents();
    }
}

// Esc in the coupon adjustment and in the divergence walks the dialog's
// fields back and, at the first stop, leaves the focus there (the
// divergence's type holds tab index 0, which Esc never reaches): the dialog
// stays with what was typed until "&Fechar sem gravar", and the shift is
// neither recomputed nor stored.
TEST_F(AjustesDoCaixaTest, EscNaPrimeiraParadaNaoFechaODialogo)
{
    direitos({"FlMFecCai_A", "FlMCupomFiscal_A", "FlMCupomFiscal_C"});
    // No divergence accounts for this 99, so a recalculation that was stored would replace it.
    // That makes it a marker for a shift saved without need.
    executar(QStringLiteral("UPDATE Caixa SET Vl_OutrosDebitos = 99 WHERE Cd_Caixa = 4"));
    // In the coupon dialog Esc goes back from the second field to the first. In the divergence
    // dialog it stays on the description, where the typing was, so parada there equals segundo.
    const struct {
        Qt::Key guia;
        const char* botao;
        const char* dialogo;
        const char* primeiro;
        const char* primeiroDigitado;  // typed in the first field, then Enter
        const char* segundo;
        const char* segundoDigitado;
        const char* parada;
    } casos[] = {
        {Qt::Key_D, "cmdAjustarVendasACredito", "AjusteOperacaoCupomFiscal", "No_Impressora", "1", "No_CupomFiscal",
         "8", "No_Impressora"},
        {Qt::Key_B, "cmdAjustarOutrosDebitos", "DivergenciaCaixa", "Cd_TipoDivergenciaCaixa", "O", "Ds_Divergencia",
         "SOBRA", "Ds_Divergencia"},
    };
    abrirTurno();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dialogo);
        // Set inside the handler and checked after the dialog is gone. It starts false so that a
        // dialog that never opened fails the test too.
        bool ficou = false;
        modais.esperar(QLatin1String(c.dialogo), [&](QDialog& d) {
            ativar(d);
            ASSERT_EQ(foco(), QLatin1String(c.primeiro));
            digitar(QLatin1String(c.primeiroDigitado));
            teclar(Qt::Key_Return);
            ASSERT_EQ(foco(), QLatin1String(c.segundo));
            digitar(QLatin1String(c.segundoDigitado));
            DigitacaoNoFoco::escAlemDaPrimeiraParada();
            ficou = d.isVisible();
            EXPECT_EQ(foco(), QLatin1String(c.parada));
            EXPECT_EQ(d.findChild<TextBox*>(QLatin1String(c.segundo))->Text(), QLatin1String(c.segundoDigitado));
            // "&Fechar sem gravar" is clicked once its press has shown.
            teclar(Qt::Key_F, Qt::AltModifier);
            // Waits up to one second, 50 times 20 ms, and stops as soon as the dialog has gone.
            for (int i = 0; i < 50 && d.isVisible(); ++i)
                QTest::qWait(20);
        });
        ajustar(c.guia, c.botao);
        EXPECT_TRUE(ficou) << "Esc closed the dialog";
        EXPECT_EQ(doCaixa("Vl_OutrosDebitos").paraCurrency(), Currency::deInteiro(99)) << "the shift stored again";
    }
    EXPECT_EQ(contar(QStringLiteral("DivergenciaCaixa")), 0);
    EXPECT_TRUE(caixas.mostradas().empty());
}

// "&Fechar sem gravar" and the window's close box write nothing and read
// nothing back.
TEST_F(AjustesDoCaixaTest, DialogoFechadoSemGravarNadaMuda)
{
    direitos({"FlMFecCai_A", "FlMCupomFiscal_A", "FlMCupomFiscal_C"});
    abrirTurno();
    // Written after the shift was read, unlike in the Esc test: the screen keeps 0,00 while the
    // table has 99, so any new reading of the shift would show up in the field.
    executar(QStringLiteral("UPDATE Caixa SET Vl_OutrosDebitos = 99 WHERE Cd_Caixa = 4"));
    modais.esperar(QStringLiteral("AjusteOperacaoCupomFiscal"), [](QDialog& d) { d.close(); });
    ajustar(Qt::Key_D, "cmdAjustarVendasACredito");
    modais.esperar(QStringLiteral("DivergenciaCaixa"), [](QDialog& d) { d.close(); });
    ajustar(Qt::Key_B, "cmdAjustarOutrosDebitos");
    // The same divergence dialog again, closed this time by its button. The focus is still on
    // cmdAjustarOutrosDebitos, so pressing Space is enough to reopen it.
    modais.esperar(QStringLiteral("DivergenciaCaixa"), [](QDialog& d) {
        d.findChild<QPushButton*>(QStringLiteral("cmdFecharSemGravar"))->click();
    });
    pressionar();
    modais.esperar(QStringLiteral("AjusteRecebimento"), [](QDialog& d) { d.close(); });
    ajustar(Qt::Key_D, "cmdAjustarTipoDeRecebimento");
    EXPECT_EQ(tela->controle<TextBox>("Vl_OutrosDebitos")->Text(), QStringLiteral("0,00")) << "not read again";
    EXPECT_EQ(contar(QStringLiteral("DivergenciaCaixa")), 0);
    EXPECT_EQ(ajustes(), 0);
    EXPECT_TRUE(caixas.mostradas().empty());
}

}  // namespace
