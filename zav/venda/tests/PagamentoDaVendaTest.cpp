/*
 * Drives the payment step of the sale screen from the choice of a receipt type to the coupon's
 * conclusion, then compares four places that must agree: the screen's fields, the receipt rows,
 * the simulated printer and the message boxes. Fixtures built on PagamentoNoBanco add what a
 * payment kind needs, such as a cheque reader, card managers, a database trigger or a printer that
 * fails midway. The usual path is abrirVenda, "&Receber", the type, the value and ReceberVenda.
 * Settings and receipt types go in before the screen opens, and boxes are scripted before the call
 * that raises them. Waits run on a fake clock whose aoCeder callback lets a test act in the middle
 * of a payment.
 */
#include "PagamentoNoBanco.h"

#include "BORecebimento.h"
#include "CaixaQueAnota.h"
#include "Caminhos.h"
#include "ComandosFiscais.h"
#include "Connection.h"
#include "FormatoBR.h"
#include "GatilhoNoSQLite.h"
#include "VOCupomFiscal.h"
#include "VOEmpresaUsuaria.h"
#include "BOEmpresaUsuaria.h"
#include "BOTEF.h"
#include "BOTecban.h"
#include "GerenciadorCartaoSimulado.h"
#include "ConsultaCheque.h"
#include "DigitacaoNoFoco.h"
#include "DialogMsgboxTTL.h"
#include "LeitorCmc7.h"
#include "MaskEdBox.h"
#include "Modulo.h"
#include "SimuladorLeitorCmc7.h"
#include "TextBox.h"
#include "VOSistema.h"
#include "VariavelDeAmbiente.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTabWidget>
#include <QThread>
#include <thread>
#include "VORecebimento.h"

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

// These helpers work through the focused widget, so the window has to be shown before they are
// used. The references they return are the screen's own fields and live no longer than the screen.
class PagamentoDaVendaTest : public PagamentoNoBanco {
protected:
    // What the focused field holds, selected from the keyboard and typed over.
    static void sobrescrever(const QString& texto)
    {
        // End comes first because Shift+Home selects from the cursor back to the start: with the
        // cursor in the middle, the digits after it would survive and mix with the new text.
        teste::DigitacaoNoFoco::teclar(Qt::Key_End);
        teste::DigitacaoNoFoco::teclar(Qt::Key_Home, Qt::ShiftModifier);
        teste::DigitacaoNoFoco::digitar(texto);
    }
    // A sale of `itens` on show, its payment step in cash and `valor` typed
    // into the emptied value field.
    QLineEdit& digitarDinheiro(std::initializer_list<int> itens, const QString& valor)
    {
        // The sale has to be open before the payment step is asked for; with no coupon open
        // "&Receber" refuses with a box.
        abrirVenda(itens);
        QLineEdit& campo = dinheiroVazioNoFoco();
        teste::DigitacaoNoFoco::digitar(valor);
        return campo;
    }
    // The payment step of the sale on show, in cash, its value field emptied
    // and focused.
    QLineEdit& dinheiroVazioNoFoco()
    {
        // The window is shown first, since a widget of a hidden window does not receive the
        // keyboard focus.
        mostrarTela();
        controle<QPushButton>("cmdReceberVenda").click();
        escolher(QStringLiteral("DINHEIRO"));
        auto& campo = controle<QLineEdit>("Vl_Recebimento");
        campo.setFocus();
        // Choosing cash proposes the amount still due, "100,00" on a sale of 100, so the field is
        // emptied here; otherwise the typed digits could join the proposal.
        campo.clear();
        return campo;
    }
};

// The box that tells the cashier which receipt number to write on the promissory note. The number
// is part of the text, so a test has to know it before the receipt is recorded.
const Caixa AnotarPromissoria(int32_t numero)
{
    return {QStringLiteral("Anote o Número: %1 NO PROMISSORIA").arg(numero), QStringLiteral("Anotar Número no recebimento"),
            vbOKOnly, vbInformation};
}

// Pays 100,00 in two lines, 60,00 in cash and 40,00 by promissory note. The first line must leave
// the sale open for more, and the second must close it on the screen, in the database and on the
// printer.
TEST_F(PagamentoDaVendaTest, DoisRecebimentosGravamSuasLinhasEConcluemAVenda)
{
    abrirVenda({100});
    ASSERT_TRUE(receber(QStringLiteral("DINHEIRO"), QStringLiteral("60,00")));
    // The sale's progress reads 1 while items are sold, 2 once part of it is paid and 0 when no
    // coupon is open.
    EXPECT_EQ(tela->AndamentoCupom(), 2);
    EXPECT_EQ(recebimentos(), 1);
    EXPECT_EQ(controle<QLineEdit>("Vl_PagoCupom").text(), QStringLiteral("60,00"));
    // The change field holds paid minus total, 60 - 100 = -40,00, so a negative figure is what is
    // still owed.
    EXPECT_EQ(controle<QLineEdit>("Vl_TrocoCupom").text(), QStringLiteral("-40,00"));
    EXPECT_TRUE(controle<QWidget>("cmdReceberVenda").isEnabled());
    // The value and the date are emptied after each line, so the next receipt cannot inherit them;
    // the empty date is the bare mask with its two slashes.
    EXPECT_EQ(controle<QLineEdit>("Vl_Recebimento").text(), QString());
    EXPECT_EQ(controle<MaskEdBox>("Dt_Recebimento").Text(), QStringLiteral("  /  /  "));
    EXPECT_EQ(ecf.estado().cupom.pagamentos.size(), 1u);

    // Read before the second receipt is recorded, because the box scripted on the next line has to
    // carry that receipt's number.
    const int32_t proximo = lerDoBanco(QStringLiteral("SELECT MAX(No_Recebimento) FROM Recebimento")).paraLong() + 1;
    caixas.esperar(AnotarPromissoria(proximo), vbOK);
    controle<QPushButton>("cmdReceberVenda").click();
    escolher(QStringLiteral("PROMISSORIA"));
    // The blanks around the number are deliberate: the row read back below holds "1234", so the
    // number is trimmed on its way to the database.
    controle<QLineEdit>("Nm_IdDocumentoRec").setText(QStringLiteral("  1234 "));
    controle<QLineEdit>("Vl_Recebimento").setText(QStringLiteral("40,00"));
    ASSERT_TRUE(tela->ReceberVenda());
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT Nm_IdDocumentoRec FROM Recebimento WHERE No_Recebimento = %1").arg(proximo))
                  .paraString(),
              QStringLiteral("1234"));
    EXPECT_EQ(recebimentos(), 2);
    EXPECT_EQ(somaDosRecebimentos(), Currency::deInteiro(100));
    EXPECT_EQ(ecf.estado().cupom.pagamentos.size(), 2u);
    EXPECT_TRUE(concluido());
    // Conclusion shows in three places at once: the sale's own state, the printer with no coupon
    // open and the screen's progress back at 0.
    EXPECT_FALSE(ecf.estado().cupomAberto());
    EXPECT_EQ(tela->AndamentoCupom(), 0);
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// From the keyboard: the value typed, Enter on it reaches the payment's
// ">", and Enter there records the line.
TEST_F(PagamentoDaVendaTest, EnterNoValorENoBotaoDoPassoGravaORecebimento)
{
    using teste::DigitacaoNoFoco;
    // The text stays "100" as typed, without decimals being added under the cashier's fingers; the
    // sum checked at the end shows it was read as 100,00.
    auto& valor = digitarDinheiro({100}, QStringLiteral("100"));
    EXPECT_EQ(valor.text(), QStringLiteral("100"));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    QWidget* concluir = QApplication::focusWidget();
    ASSERT_EQ(concluir, &controle<QWidget>("cmdConcluir(4)"));
    // The visible region is compared with the full size, so a button partly covered by another
    // widget or cut by its page would fail here even though the keyboard reaches it.
    EXPECT_EQ(concluir->visibleRegion().boundingRect().size(), concluir->size()) << "the mouse reaches it too";
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    EXPECT_EQ(recebimentos(), 1);
    EXPECT_EQ(somaDosRecebimentos(), Currency::deInteiro(100));
    EXPECT_EQ(ecf.estado().cupom.pagamentos.size(), 1u);
}

// The screen is ready for the next sale when the payment ends it, and the
// cashier still has the change to hand back: the display keeps the total and
// the change until the next sale's first key.
TEST_F(PagamentoDaVendaTest, TotalETrocoFicamNaTelaAteAPrimeiraTeclaDaProximaVenda)
{
    using teste::DigitacaoNoFoco;
    // 120 typed on a sale of 100 leaves 20,00 to hand back, and that is the figure the display
    // must still show after the sale has ended.
    digitarDinheiro({100}, QStringLiteral("120"));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    ASSERT_TRUE(concluido());
    EXPECT_EQ(tela->AndamentoCupom(), 0);
    EXPECT_EQ(controle<QLineEdit>("Vl_PagoCupom").text(), QStringLiteral("0")) << "the sale's fields are reset";
    // A lambda and not a stored string, because the two display lines are read again after each
    // step: after the payment, after pending events and after the key.
    const auto linhas = [this] {
        return controle<QLabel>("Linha(0)").text().toStdString() + " | "
               + controle<QLabel>("Linha(1)").text().toStdString();
    };
    EXPECT_EQ(linhas(), "TOTAL COMPRA:100,00 | TROCO:20,00");
    // Runs whatever the conclusion left in the event queue, so a delayed reset of the display
    // would show up here.
    QCoreApplication::processEvents();
    EXPECT_EQ(linhas(), "TOTAL COMPRA:100,00 | TROCO:20,00") << "nothing but a key takes it away";

    DigitacaoNoFoco::teclar(Qt::Key_Down);
    EXPECT_EQ(linhas(), "CAIXA LIVRE | PRÓXIMO CLIENTE");
}

// Concluding a sale gives the screen a new coupon object while code that was using the old one may
// still be on the stack. The old object therefore has to outlive the event that replaced it.
TEST_F(PagamentoDaVendaTest, CupomTrocadoDuranteUmaEsperaViveAteOFimDela)
{
    abrirVenda({100});
    const QPointer<BOCupomFiscal> emUso = &tela->mObBOCupomFiscal();
    bool recebido = false;
    // The payment is queued so that it runs inside processEvents, with an event still being
    // dispatched when the coupon is swapped. Called directly, it would not reproduce that
    // situation.
    QMetaObject::invokeMethod(
        tela.get(), [&] { recebido = receber(QStringLiteral("DINHEIRO"), QStringLiteral("100,00")); },
        Qt::QueuedConnection);
    QCoreApplication::processEvents();
    ASSERT_TRUE(recebido);
    // The screen already works on another coupon object at this point, so the check after the next
    // round of events concerns an object the screen has let go of.
    ASSERT_NE(&tela->mObBOCupomFiscal(), emUso.data());
    QCoreApplication::processEvents();
    // A QPointer turns null when its object is destroyed, so this proves that letting events run
    // once more did not destroy the old coupon.
    EXPECT_FALSE(emUso.isNull());
}

// Cash above the total is kept as two rows: the 120,00 received and a change row of -20,00. Their
// sum is the coupon's 100,00, which is why sums over receipts need no special handling of change.
TEST_F(PagamentoDaVendaTest, DinheiroAcimaDoTotalGravaOTrocoNegativo)
{
    abrirVenda({100});
    ASSERT_TRUE(receber(QStringLiteral("DINHEIRO"), QStringLiteral("120,00")));
    EXPECT_TRUE(concluido());
    EXPECT_EQ(somaDosRecebimentos(), Currency::deInteiro(100));
    // Finds the change by its sign and through the link to the coupon, so the query also proves
    // that the negative row was linked and not just inserted.
    const QString troco = QStringLiteral("SELECT R.%1 FROM Recebimento R INNER JOIN RecebimentoCupom C ON "
                                         "C.No_Recebimento = R.No_Recebimento WHERE C.No_CupomFiscal = %2 AND "
                                         "R.Vl_Recebimento < 0");
    const auto doTroco = [&](const char* coluna) { return lerDoBanco(troco.arg(QLatin1String(coluna)).arg(cupom)); };
    EXPECT_EQ(doTroco("Vl_Recebimento").paraCurrency(), Currency::deInteiro(-20));
    EXPECT_EQ(doTroco("Vl_Amortizacao").paraCurrency(), Currency::deInteiro(-20));
    EXPECT_EQ(doTroco("Cd_TipoRecebimento").paraLong(), 5);
    // The change row's document number names its coupon, which ties the row to the sale even
    // without the link table.
    EXPECT_EQ(doTroco("Nm_IdDocumentoRec").paraString(), QStringLiteral("TROCO CF:%1").arg(cupom));
    // The printer's state counts in cents, so 2000 is the same 20,00 that the database holds as
    // -20.
    EXPECT_EQ(ecf.estado().cupom.troco(), 2000);
}

// Money the engines would not both keep as typed, on a coupon of 59,99:
// sixteen digits (the field keeps fifteen) and the bound itself. Each is
// refused by the field's name before the printer takes it, nothing is
// stored and the focus is back on the field; the largest amount a cashier
// may type then concludes the coupon, its change kept to the cent.
TEST_F(PagamentoDaVendaTest, ValorQueOsBancosNaoGuardamComoDigitadoNaoChegaAImpressora)
{
    using teste::DigitacaoNoFoco;
    // Opens the coupon without items so that one can be sold at an exact price: the amount is in
    // ten-thousandths, and 599900 of them make 59,99.
    abrirVenda({});
    venderItem(1, Currency::deUnidades(599900));
    QLineEdit& campo = dinheiroVazioNoFoco();
    const Caixa grandeDemais{QString::fromUtf8("O valor de Valor/Recebido é grande demais."),
                             QString::fromUtf8("Valor inválido"), vbOKOnly, vbExclamation};
    // Each pair is what is typed and what the field then shows. The first loses the digits past
    // the fifteenth; the second fits whole and is refused for its size alone.
    for (const auto& [digitado, mostrado] : {std::pair{"10000000000000000", "100000000000000"},
                                            {"100000000000", "100000000000"}}) {
        SCOPED_TRACE(digitado);
        // Each round starts from the field because the refusal before it must have brought the
        // focus back; nothing in the loop sets it.
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Vl_Recebimento"));
        sobrescrever(QString::fromLatin1(digitado));
        EXPECT_EQ(campo.text(), QString::fromLatin1(mostrado));
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        ASSERT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("cmdConcluir(4)"));
        caixas.esperar(grandeDemais, vbOK);
        DigitacaoNoFoco::teclar(Qt::Key_Return);
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_EQ(DigitacaoNoFoco::nomeDoFoco(), QStringLiteral("Vl_Recebimento"));
        EXPECT_EQ(linhasDePagamento(), 0);
        EXPECT_TRUE(ecf.estado().cupom.pagamentos.empty());
        EXPECT_EQ(recebimentos(), 0);
        EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM Recebimento")).paraLong(), 0);
        // The refusal leaves the sale in its item step, with no payment begun, so the cashier can
        // simply type again.
        EXPECT_EQ(tela->AndamentoCupom(), 1);
    }
    // One cent below the bound refused above, typed over the rejected figure with no other
    // preparation. The two Enters go to the step's ">" and press it.
    sobrescrever(QStringLiteral("99999999999,99"));
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    DigitacaoNoFoco::teclar(Qt::Key_Return);
    EXPECT_TRUE(concluido());
    EXPECT_FALSE(ecf.estado().cupomAberto());
    EXPECT_EQ(somaDosRecebimentos(), Currency::deUnidades(599900));
    // The change is 59,99 - 99999999999,99 = -99999999940,00, which in ten-thousandths is
    // -999999999400000. Comparing the raw units shows that not a cent was lost to rounding.
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT Vl_Recebimento FROM Recebimento WHERE Vl_Recebimento < 0"))
                  .paraCurrency()
                  .unidades(),
              -999'999'999'400'000);
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// The change's receipt, its link to the coupon and the sequencer's step go
// in together or not at all: whichever of them the database refuses, no
// receipt of the change is left in the shift, no link names a receipt that
// is not there, and the counter does not move. The cashier is told, and the
// sale is not concluded on an unbalanced coupon.
struct RecusaNoTroco {
    // One database operation to be refused while the change is being recorded: the case's name,
    // the table and the SQL event that the trigger watches.
    const char* caso;
    const char* tabela;
    const char* evento;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct; it makes a failing parameter print as its case name instead of as raw bytes.
void PrintTo(const RecusaNoTroco& r, std::ostream* os)
{
    *os << r.caso;
}

// Plants a trigger that fails one step of the change's transaction, then compares the receipts,
// their links and the number sequencer with what they should be had the change never been tried.
class TrocoRecusadoTest : public PagamentoNoBanco, public ::testing::WithParamInterface<RecusaNoTroco> {
protected:
    // Refuses the event while a change receipt (a negative one) is stored.
    void recusarComTroco(const RecusaNoTroco& c)
    {
        const QString tabela = QLatin1String(c.tabela);
        const QString evento = QLatin1String(c.evento);
        // Code 21 is the PostgreSQL bank, where a trigger needs a separate function; the other
        // branch writes the same condition in SQLite's own trigger syntax.
        if (banco.cdBD() == 21) {
            // The function body is itself a quoted string, hence the doubled quotes around its
            // message. It raises when a negative receipt is already in the table and otherwise
            // returns the row, so ordinary receipts go through.
            executarNoBanco({QStringLiteral("CREATE FUNCTION sem_troco() RETURNS trigger AS 'BEGIN IF EXISTS (SELECT "
                                            "1 FROM Recebimento WHERE Vl_Recebimento < 0) THEN RAISE EXCEPTION "
                                            "''sem troco''; END IF; RETURN NEW; END' LANGUAGE plpgsql"),
                             QStringLiteral("CREATE TRIGGER sem_troco BEFORE %1 ON %2 FOR EACH ROW "
                                            "EXECUTE FUNCTION sem_troco()")
                                 .arg(evento, tabela)});
        } else {
            // SQLite puts the condition in the WHEN clause, so the trigger does nothing until a
            // negative receipt exists; ABORT then makes the statement that fired it fail with the
            // text looked for in the box.
            ASSERT_NO_FATAL_FAILURE(teste::criarGatilhoNoSQLite(
                banco, QStringLiteral("CREATE TRIGGER sem_troco BEFORE %1 ON %2 WHEN EXISTS (SELECT 1 FROM "
                                      "Recebimento WHERE Vl_Recebimento < 0) BEGIN SELECT RAISE(ABORT, 'sem troco'); "
                                      "END")
                           .arg(evento, tabela)));
        }
    }
    // The sequencer holds the next number to be given out, not the last one used. In a consistent
    // database it therefore stands one above the highest receipt.
    int32_t contadorDeRecebimentos()
    {
        return lerDoBanco(
                   QStringLiteral("SELECT No_Sequencial FROM SequenciadorGeral WHERE Nm_Atributo = 'No_Recebimento'"))
            .paraLong();
    }
    int32_t ultimoRecebimento()
    {
        return lerDoBanco(QStringLiteral("SELECT MAX(No_Recebimento) FROM Recebimento")).paraLong();
    }
};

// The 120,00 received must survive the failed change, because the customer did hand it over, while
// the sale stays open until the change can be stored as well.
TEST_P(TrocoRecusadoTest, NadaDoTrocoFicaEAVendaNaoConclui)
{
    const RecusaNoTroco& c = GetParam();
    abrirVenda({100});
    // The trigger watches for a negative receipt, so the 120,00 row, its link and its sequence
    // step pass first and the refusal strikes just the change.
    ASSERT_NO_FATAL_FAILURE(recusarComTroco(c));
    {
        // Boxes are collected here instead of being scripted, since the first one carries the
        // database's own wording and can be checked by a fragment only. The collector lives for
        // this block.
        teste::CaixaQueAnota anotadas;
        receber(QStringLiteral("DINHEIRO"), QStringLiteral("120,00"));
        // Two messages in this order: the database's refusal, then the conclusion finding 120,00
        // received against a coupon of 100,00.
        ASSERT_EQ(anotadas.textos.size(), 2) << anotadas.textos.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(anotadas.textos[0].contains(QLatin1String("sem troco"))) << anotadas.textos[0].toStdString();
        EXPECT_EQ(anotadas.textos[1].toStdString(),
                  "Erro:\r01) O valor recebido:120,00 não confere com o valor do cupom:100,00.");
    }
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM Recebimento WHERE Vl_Recebimento < 0")).paraLong(), 0);
    // Looks for links whose receipt does not exist, which is what would remain if the link were
    // stored outside the transaction that was undone.
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM RecebimentoCupom C WHERE NOT EXISTS (SELECT 1 FROM "
                                        "Recebimento R WHERE R.No_Recebimento = C.No_Recebimento)"))
                  .paraLong(),
              0);
    // If the 120,00 took number N, the counter stands at N + 1: the number meant for the change
    // was given back and not skipped.
    EXPECT_EQ(contadorDeRecebimentos(), ultimoRecebimento() + 1);
    EXPECT_EQ(somaDosRecebimentos(), Currency::deInteiro(120));
    EXPECT_FALSE(concluido());
    EXPECT_TRUE(ecf.estado().cupomAberto());

    // Once the database takes it, concluding again records the change once.
    executarNoBanco({banco.cdBD() == 21 ? QStringLiteral("DROP TRIGGER sem_troco ON %1").arg(QLatin1String(c.tabela))
                                        : QStringLiteral("DROP TRIGGER sem_troco")});
    // Concluding again is enough, with no new payment: the change is worked out from the 120,00
    // already stored, and the sum falls to 120 - 20 = 100.
    EXPECT_TRUE(tela->ConcluirVenda());
    EXPECT_TRUE(concluido());
    EXPECT_EQ(somaDosRecebimentos(), Currency::deInteiro(100));
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM Recebimento WHERE Vl_Recebimento = -20")).paraLong(), 1);
    EXPECT_EQ(contadorDeRecebimentos(), ultimoRecebimento() + 1);
}

// The link case fails when the change is tied to the coupon and the sequencer case when the
// counter moves on. In both the negative receipt is already inserted, so there is a row to undo.
INSTANTIATE_TEST_SUITE_P(Casos, TrocoRecusadoTest,
                         ::testing::Values(RecusaNoTroco{"Vinculo", "RecebimentoCupom", "INSERT"},
                                           RecusaNoTroco{"Sequenciador", "SequenciadorGeral", "UPDATE"}),
                         [](const auto& info) { return std::string(info.param.caso); });

// The type's value rules against the whole net total of 100,00, after an
// earlier cash receipt where one is given.
struct RegraDeValor {
    // A receipt typed on a coupon of 100,00 and the answer expected. An anterior of 0 means that
    // no cash was taken first; the value is text in the form the cashier types it.
    const char* caso;
    int anterior;
    const char* tipo;
    const char* valor;
    const char* recusa;  // null when the receipt is taken
};

class RegrasDeValorTest : public PagamentoNoBanco, public ::testing::WithParamInterface<RegraDeValor> {};

// Works both ways: a case with a refusal must leave everything as it was, and one without must
// leave exactly one matching row.
TEST_P(RegrasDeValorTest, RecusaSemGravarNada)
{
    const RegraDeValor& c = GetParam();
    abrirVenda({100});
    if (c.anterior) {
        ASSERT_TRUE(receber(QStringLiteral("DINHEIRO"), QString::number(c.anterior)));
    }
    // The figures are taken after the earlier cash receipt, so the comparison below concerns the
    // second receipt alone.
    const int antes = recebimentos();
    const size_t linhas = ecf.estado().cupom.pagamentos.size();
    const int andamento = tela->AndamentoCupom();
    if (c.recusa)
        caixas.esperar({QString::fromUtf8(c.recusa), QStringLiteral("Valor de recebimento inválido"), vbOKOnly,
                        vbExclamation},
                       vbOK);
    const bool recebido = receber(QString::fromUtf8(c.tipo), QString::fromUtf8(c.valor));
    EXPECT_EQ(recebido, c.recusa == nullptr);
    if (c.recusa) {
        EXPECT_EQ(recebimentos(), antes);
        EXPECT_EQ(ecf.estado().cupom.pagamentos.size(), linhas);
        EXPECT_EQ(tela->AndamentoCupom(), andamento);
        // The refused figure stays in the field for the cashier to correct, unlike an accepted
        // one, which is cleared.
        EXPECT_EQ(controle<QLineEdit>("Vl_Recebimento").text(), QString::fromUtf8(c.valor));
    } else {
        // Finds the row by type name and amount. The comma of the typed value becomes a point
        // because the figure goes into SQL as a number, "99,95" as 99.95.
        EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM Recebimento R INNER JOIN TipoRecebimento T ON "
                                            "T.Cd_TipoRecebimento = R.Cd_TipoRecebimento WHERE T.Nm_TipoRecebimento = "
                                            "'%1' AND R.Vl_Recebimento = %2")
                                 .arg(QString::fromUtf8(c.tipo),
                                      QString::fromUtf8(c.valor).replace(QLatin1Char(','), QLatin1Char('.'))))
                      .paraLong(),
                  1);
    }
    EXPECT_EQ(caixas.pendentes(), 0u);
}

const char* const SemTroco = "Valor de recebimento inválido, não é permitido troco para pagamento através de CARTA FRETE.";
const char* const MesmoValor =
    "Valor de recebimento inválido, é obrigatório que recebimentos em VALE seja igual ao valor da compra.";

// A no-change type is held to at most the full total: after 60,00 in cash another 60,00 passes,
// since 60 does not exceed 100. A same-value type has to lie within 0,05 of the total: 99,95 and
// 100,05 pass, 99,94 and 100,06 do not. It too is measured against the whole 100,00, so 40,00
// after 60,00 is refused although it is just what is owed.
INSTANTIATE_TEST_SUITE_P(
    Casos, RegrasDeValorTest,
    ::testing::Values(RegraDeValor{"SemTrocoNoTotal", 0, "CARTA FRETE", "100,00", nullptr},
                      RegraDeValor{"SemTrocoUmCentavoAcima", 0, "CARTA FRETE", "100,01", SemTroco},
                      RegraDeValor{"SemTrocoComparaComOTotal", 60, "CARTA FRETE", "60,00", nullptr},
                      RegraDeValor{"MesmoValorAbaixoNaMargem", 0, "VALE", "99,95", nullptr},
                      RegraDeValor{"MesmoValorAcimaNaMargem", 0, "VALE", "100,05", nullptr},
                      RegraDeValor{"MesmoValorAbaixoDaMargem", 0, "VALE", "99,94", MesmoValor},
                      RegraDeValor{"MesmoValorAcimaDaMargem", 0, "VALE", "100,06", MesmoValor},
                      RegraDeValor{"MesmoValorContraOTotal", 60, "VALE", "40,00", MesmoValor}),
    [](const auto& info) { return std::string(info.param.caso); });

TEST_F(PagamentoDaVendaTest, SemTipoOuSemValorNadaSeGrava)
{
    abrirVenda({100});
    const Caixa semTipo{QStringLiteral("Escolha a forma de pagamento."), QStringLiteral("Vexo - ZAV"), vbOKOnly, vbInformation};
    const Caixa valorInvalido{QStringLiteral("Valor inválido para recebimento."), QStringLiteral("Valor inválido"),
                              vbOKOnly, vbExclamation};
    caixas.esperar(semTipo, vbOK);
    // Index -1 leaves the list with no choice, and the value set next is a good one, so the
    // missing type is the sole reason for the refusal.
    controle<ComboBox>("Cd_TipoRecebimento").setListIndex(-1);
    controle<QLineEdit>("Vl_Recebimento").setText(QStringLiteral("10"));
    EXPECT_FALSE(tela->ReceberVenda());
    // Empty, zero, negative and unreadable text share one message, and each is refused before a
    // row or a printer line exists.
    for (const char* valor : {"", "0", "-5", "abc"}) {
        caixas.esperar(valorInvalido, vbOK);
        EXPECT_FALSE(receber(QStringLiteral("DINHEIRO"), QString::fromUtf8(valor))) << valor;
    }
    EXPECT_EQ(recebimentos(), 0);
    EXPECT_TRUE(ecf.estado().cupom.pagamentos.empty());
    EXPECT_EQ(tela->AndamentoCupom(), 1);
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// Events let run while the receipt's transaction is open do not start a
// second receipt inside it.
TEST_F(PagamentoDaVendaTest, RecebimentoPedidoDuranteOutroEhIgnorado)
{
    abrirVenda({100});
    controle<QPushButton>("cmdReceberVenda").click();
    escolher(QStringLiteral("DINHEIRO"));
    controle<QLineEdit>("Vl_Recebimento").setText(QStringLiteral("30"));
    // Counts the yields and lets just the first one try a nested receipt; the check after the
    // payment needs the count to know that a yield happened at all.
    int aninhados = 0;
    // Runs whenever the fake clock gives way during a wait, which stands for the user acting while
    // the program talks to the printer.
    relogio.aoCeder = [&] {
        if (aninhados++ == 0) {
            EXPECT_FALSE(tela->ReceberVenda());
        }
    };
    ASSERT_TRUE(tela->ReceberVenda());
    // Taken off before the test ends, because the callback holds references to this function's
    // local variables.
    relogio.aoCeder = nullptr;
    // Without a single yield the nested call would not have been tried, and the two counts below
    // would pass without proving anything.
    EXPECT_GT(aninhados, 0);
    EXPECT_EQ(recebimentos(), 1);
    EXPECT_EQ(ecf.estado().cupom.pagamentos.size(), 1u);
}

// "&Receber" and "Co&ncluir" pressed while a receipt is being recorded do
// nothing: no discount is asked and changed under the printer's closing,
// and the sale is not concluded inside the receipt's transaction; it
// concludes once, after its last receipt.
TEST_F(PagamentoDaVendaTest, BotoesDuranteORecebimentoNaoAgem)
{
    // The company allows a coupon discount, so "&Receber" has a question to ask; with the setting
    // off, a button acting at the wrong time would go unnoticed.
    executarNoBanco({QStringLiteral("UPDATE EmpresaUsuaria SET Ic_PermitirDescontoCF = 1")});
    abrirVenda({100});
    int perguntas = 0;
    // The first question is answered 0 and a later one would be answered 5, so a button that acted
    // in the middle of a receipt would leave a 5% discount on the coupon.
    tela->setPedirTexto([&](const QString&, const QString&, const QString&) {
        return QString::number(perguntas++ == 0 ? 0 : 5);
    });
    int aninhados = 0;
    // One receipt during which both buttons are pressed at every yield. The handlers are called
    // directly, so it is their own guard that is exercised and not the enabled state of the
    // buttons.
    const auto receberComBotoes = [&](const char* valor) {
        controle<QPushButton>("cmdReceberVenda").click();
        escolher(QStringLiteral("DINHEIRO"));
        controle<QLineEdit>("Vl_Recebimento").setText(QString::fromUtf8(valor));
        relogio.aoCeder = [&] {
            ++aninhados;
            tela->cmdReceberVenda_Click();
            tela->cmdTerminarCupom_Click();
        };
        const bool recebido = tela->ReceberVenda();
        relogio.aoCeder = nullptr;
        return recebido;
    };
    ASSERT_TRUE(receberComBotoes("30,00"));
    EXPECT_GT(aninhados, 0);
    // 30,00 of 100,00 is in, so the sale is part paid; the conclusion pressed during the receipt
    // must not have ended it.
    EXPECT_EQ(tela->AndamentoCupom(), 2);
    EXPECT_FALSE(concluido());
    aninhados = 0;
    ASSERT_TRUE(receberComBotoes("70,00"));
    EXPECT_GT(aninhados, 0);
    // One question in total, from the first real click, although the button was clicked again for
    // the second receipt and pressed at each yield.
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(tela->mObBOCupomFiscal().ObVO().Vl_DescontoCF(), Currency());
    EXPECT_TRUE(caixas.mostradas().empty());
    EXPECT_EQ(recebimentos(), 2);
    EXPECT_EQ(somaDosRecebimentos(), Currency::deInteiro(100));
    EXPECT_EQ(ecf.estado().cupom.pagamentos.size(), 2u);
    // The printer was told once to finish the coupon, so the pressed conclusion neither ran early
    // nor ran a second time after the last receipt.
    EXPECT_EQ(ecf.funcoesChamadas().count(QStringLiteral("TerminaFechamentoCupom")), 1);
    EXPECT_TRUE(concluido());
    EXPECT_FALSE(ecf.estado().cupomAberto());
}

}  // namespace

namespace {

// A cheque read by the serial CMC7 reader on port 3, the simulated reader
// behind it.
class ChequeNaVendaTest : public PagamentoNoBanco {
protected:
    // The reader's settings go in here, ahead of abrirVenda, because the screen prepares its
    // serial port from them when it opens.
    void SetUp() override
    {
        PagamentoNoBanco::SetUp();
        // A skip inside the base's SetUp returns from that function alone, so it is asked about
        // again before the settings, which need what the base prepared, are touched.
        if (IsSkipped())
            return;
        VOSistema& vo = Vexo::ObBOSistema().ObVO();
        vo.Cd_InterfaceCMC7 = Serial;
        vo.No_PortaCMC7 = No_PortaSerialEnum(3);
        vo.Qt_VelocidadeCMC7 = 9600;
        vo.No_ParidadeCMC7 = No_ParidadeEnum(0);
        vo.No_BitDadosCMC7 = 8;
        vo.No_BitParadaCMC7 = 1;
    }
    // The field shows the line through a mask, so the separators are stripped before the digits
    // are counted or compared.
    QString valorCmc7() { return Modulo::RetiraCaracteresNaoNumericos(controle<MaskEdBox>("Cd_Cmc7Rec").Text()); }
    // Lets events run in slices of 20 ms until enough digits arrive or 3 seconds pass. It does not
    // fail on a timeout; the comparison that follows the call does.
    void esperarDigitos(int quantos)
    {
        QElapsedTimer tempo;
        tempo.start();
        while (valorCmc7().size() < quantos && tempo.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    SimuladorLeitorCmc7 leitor;
    // Points port 3 at the simulated reader's device through the environment. It is declared after
    // leitor because its initialiser asks leitor for the device, and members are built in
    // declaration order.
    teste::VariavelDeAmbiente porta{"VEXO_COM3", leitor.dispositivo()};
};

// Follows a cheque from the reader's line to the stored row: the port opens with the focus, the
// line is split when the focus leaves, and the cheque completes the 60,00 already paid in cash.
TEST_F(ChequeNaVendaTest, DinheiroEChequeConsultadoLidoPeloLeitorConcluemAVenda)
{
    // The consultation is stored as done and released, which is what lets this cheque through; the
    // refused cases further down change one of these or leave the row out.
    consulta(true, true);
    abrirVenda({100});
    mostrarTela();
    ASSERT_NE(tela->Serial(), nullptr);
    ASSERT_TRUE(receber(QStringLiteral("DINHEIRO"), QStringLiteral("60,00")));

    controle<QPushButton>("cmdReceberVenda").click();
    escolher(QStringLiteral("CHEQUE"));
    sairDaLista();
    EXPECT_TRUE(controle<MaskEdBox>("Cd_Cmc7Rec").hasFocus());
    EXPECT_TRUE(tela->Serial()->PortOpen());
    leitor.passar(chequeConsultado, 4);
    // The reader's data arrives through the event loop, so nothing is in the field right after the
    // pass; the full line has 30 digits.
    esperarDigitos(30);
    EXPECT_EQ(valorCmc7(), chequeConsultado);
    // Still empty with the whole line in the field: the split waits until the field is left.
    EXPECT_EQ(controle<QLineEdit>("Cd_Banco").text(), QString());

    // Moving the focus does two things at once: it closes the port and splits the line into bank
    // 001, agency 0234, cheque 004567 and account 0012345678.
    controle<QLineEdit>("Vl_Recebimento").setFocus();
    EXPECT_FALSE(tela->Serial()->PortOpen());
    EXPECT_EQ(controle<QLineEdit>("Cd_Banco").text(), QStringLiteral("001"));
    EXPECT_EQ(controle<QLineEdit>("Cd_Agencia").text(), QStringLiteral("0234"));
    EXPECT_EQ(controle<QLineEdit>("Nm_IdDocumentoRec").text(), QStringLiteral("004567"));
    EXPECT_EQ(controle<QLineEdit>("Cd_Conta").text(), QStringLiteral("0012345678"));
    controle<QLineEdit>("Vl_Recebimento").setText(QStringLiteral("40,00"));
    ASSERT_TRUE(tela->ReceberVenda());

    EXPECT_EQ(recebimentos(), 2);
    EXPECT_EQ(somaDosRecebimentos(), Currency::deInteiro(100));
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT Cd_Cmc7Rec FROM Recebimento WHERE Cd_TipoRecebimento = 9")).paraString(),
              chequeConsultado);
    // The screen keeps the leading zero, "0234", while the table stores the agency as a number,
    // hence 234.
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT Cd_AgenciaRec FROM Recebimento WHERE Cd_TipoRecebimento = 9")).paraLong(),
              234);
    // Nobody typed the issuer's document in this test, yet the row has it, as bare digits without
    // punctuation.
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT Cd_CgcCpf0 FROM Recebimento WHERE Cd_TipoRecebimento = 9")).paraString(),
              QStringLiteral("11144477735"));
    EXPECT_EQ(ecf.estado().cupom.pagamentos.size(), 2u);
    EXPECT_TRUE(concluido());
    EXPECT_EQ(tela->AndamentoCupom(), 0);
    EXPECT_TRUE(caixas.mostradas().empty());
}

// Leaving the receipt-type list with Enter moves the focus to the first
// field the type asks for; the field Qt's tab order passed through is
// neither entered nor left (a later-dated type's date stays empty until the
// cashier goes there), the field the focus stays in is entered (the value
// proposed selected), and the reader's port opens for the cheque only.
struct SaidaDaLista {
    // A receipt type, the field that must hold the focus after the list is left, whether the
    // reader's port is then open, the date shown and the part of the value that is selected.
    const char* tipo;
    const char* destino;
    bool portaAberta;
    const char* data;
    const char* selecionado;
};

class SaidaDaListaTest : public ChequeNaVendaTest, public ::testing::WithParamInterface<SaidaDaLista> {};

TEST_P(SaidaDaListaTest, FocoVaiAoPrimeiroCampoDoTipo)
{
    const SaidaDaLista& caso = GetParam();
    abrirVenda({100});
    mostrarTela();
    ASSERT_NE(tela->Serial(), nullptr);
    // A real mouse click, so that the focus moves as it does for the cashier; the next check needs
    // the list itself to have it.
    QTest::mouseClick(&controle<QPushButton>("cmdReceberVenda"), Qt::LeftButton);
    ASSERT_TRUE(controle<QWidget>("Cd_TipoRecebimento").hasFocus());
    escolher(QString::fromUtf8(caso.tipo));
    sairDaLista();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), caso.destino);
    // The port follows the CMC7 field, so the two types that skip that field must leave it closed.
    EXPECT_EQ(tela->Serial()->PortOpen(), caso.portaAberta);
    EXPECT_TRUE(controle<QWidget>("Cd_Cmc7Rec").isVisible());
    EXPECT_TRUE(controle<QWidget>("Nm_IdDocumentoRec").isVisible());
    EXPECT_EQ(controle<MaskEdBox>("Dt_Recebimento").Text().toStdString(), caso.data);
    EXPECT_EQ(controle<QLineEdit>("Vl_Recebimento").selectedText().toStdString(), caso.selecionado);
    EXPECT_TRUE(caixas.mostradas().empty());
}

// For cash the proposed "100,00" is fully selected, so the first digit typed replaces it. The
// cheque and the promissory note propose no value and have nothing to select.
INSTANTIATE_TEST_SUITE_P(
    Tipos, SaidaDaListaTest,
    ::testing::Values(SaidaDaLista{"CHEQUE", "Cd_Cmc7Rec", true, "05/03/24", ""},
                      SaidaDaLista{"PROMISSORIA", "Nm_IdDocumentoRec", false, "  /  /  ", ""},
                      SaidaDaLista{"DINHEIRO", "Vl_Recebimento", false, "05/03/24", "100,00"}),
    [](const auto& info) { return std::string(info.param.tipo); });

// A cheque its consultation did not release: what the cashier is told, and
// nothing stored.
struct ChequeRecusado {
    // A consultation state and what it leads to. With linha at -1 there is no row, 0 is a row not
    // yet consulted, and 1 is consulted but not released.
    const char* caso;
    int linha;  // -1: no consultation row; else its Fl_Consultado
    std::vector<Caixa> caixas;
    bool abreConsulta;
};

class ChequeRecusadoTest : public PagamentoNoBanco, public ::testing::WithParamInterface<ChequeRecusado> {};

const Caixa NaoAutorizado{QStringLiteral("Não autorizado recebimento do cheque"), QStringLiteral("Vexo - ZAV"), vbOKOnly,
                          vbCritical};

// The three states end alike, with no receipt and no printer line, but differ in the boxes and in
// whether the consultation screen is opened.
TEST_P(ChequeRecusadoTest, NadaSeGrava)
{
    const ChequeRecusado& c = GetParam();
    if (c.linha >= 0)
        consulta(c.linha == 1, false);
    abrirVenda({100});
    ConsultaCheque consultaCheque{ConsultaCheque::Ligacoes{}};
    bool mostrada = false;
    // Two callbacks stand in for the real screen: one hands over the instance to be filled and the
    // other records that it was asked to show, so no modal window blocks the test.
    tela->setTelaDeConsultaCheque({[&]() -> ConsultaCheque& { return consultaCheque; },
                                   [&](ConsultaCheque&) { mostrada = true; }});
    for (const Caixa& caixa : c.caixas)
        caixas.esperar(caixa, vbOK);
    controle<QPushButton>("cmdReceberVenda").click();
    escolher(QStringLiteral("CHEQUE"));
    controle<MaskEdBox>("Cd_Cmc7Rec").setText(chequeConsultado);
    controle<QLineEdit>("Vl_Recebimento").setText(QStringLiteral("40,00"));
    EXPECT_FALSE(tela->ReceberVenda());
    EXPECT_EQ(recebimentos(), 0);
    EXPECT_TRUE(ecf.estado().cupom.pagamentos.empty());
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(mostrada, c.abreConsulta);
    if (c.abreConsulta) {
        // The opened screen already carries the line, the date and the 40,00 from the payment, so
        // the cashier does not type them a second time.
        EXPECT_EQ(consultaCheque.valorCmc7(), chequeConsultado);
        EXPECT_EQ(consultaCheque.controle<MaskEdBox>("Dt_Vencimento")->Text(), QStringLiteral("05/03/24"));
        EXPECT_EQ(consultaCheque.controle<TextBox>("Vl_Cheque")->text(), QStringLiteral("40,00"));
    }
}

// A row that exists but was not consulted gives two boxes, the warning and then the refusal, and
// does not open the consultation; a cheque with no row gives one box and opens it.
INSTANTIATE_TEST_SUITE_P(
    Casos, ChequeRecusadoTest,
    ::testing::Values(
        ChequeRecusado{"NuncaConsultadoAbreAConsulta", -1,
                       {{QStringLiteral("Este cheque nao foi consultado, o sistema ira abrir a tela para consulta, apos "
                                        "a consulta voce devera retornar a esta tela de atendimento."),
                         QStringLiteral("Cheque nao consultado"), vbOKOnly, vbInformation}},
                       true},
        ChequeRecusado{"ConsultadoENaoLiberado", 1, {NaoAutorizado}, false},
        ChequeRecusado{"LinhaSemConsulta", 0,
                       {{QStringLiteral("Este cheque nao foi consultado."), QStringLiteral("Cheque nao consultado"),
                         vbOKOnly, vbExclamation},
                        NaoAutorizado},
                       false}),
    [](const auto& info) { return std::string(info.param.caso); });

}  // namespace

namespace {

// Three moments of failure: the printer answers but rejects the payment line, it is already off
// when the payment starts, or it goes off between the start of the closing and the line.
enum class Falha { LinhaRecusada, Desligada, DesligadaNoFechamento };

class ImpressoraNoPagamentoTest : public PagamentoNoBanco {
protected:
    // Called after any earlier receipt has gone through, since the fault hits the next printer
    // calls that it concerns.
    void falhar(Falha f)
    {
        switch (f) {
        case Falha::LinhaRecusada: ecf.injetarCodigo(QStringLiteral("EfetuaFormaPagamento"), 0); break;
        case Falha::Desligada: ecf.definirLigada(false); break;
        case Falha::DesligadaNoFechamento: desligarApos(QStringLiteral("IniciaFechamentoCupom")); break;
        }
    }
    // The printer switched off once its next call of that function is done,
    // before the program's next call: another hand on the printer while the
    // program is held after the call.
    void desligarApos(const QString& funcao)
    {
        // The hold is set before the thread starts, so the printer call cannot slip past before
        // anyone is watching for it.
        ecf.segurarApos(funcao);
        // The thread takes copies of the two paths and opens a simulator of its own over the same
        // folder, so it shares no object with the test's thread.
        m_desligador = std::thread([pasta = ecf.pasta(), drive = driveC] {
            SimuladorECF impressora(pasta, drive);
            QElapsedTimer tempo;
            tempo.start();
            // The marker file appears while the program is held. The wait gives up after 10
            // seconds, so a call that does not come cannot hang the join in TearDown.
            while (!QFile::exists(impressora.arquivoSegurando()) && tempo.elapsed() < 10000)
                QThread::msleep(5);
            // Off first, marker removed second: the removal lets the program go on, and in the
            // other order its next call could still find the printer working.
            impressora.definirLigada(false);
            QFile::remove(impressora.arquivoSegurando());
        });
    }
    // The thread is joined before the base takes its folders down, because it still uses them. A
    // std::thread destroyed while joinable would also end the whole process.
    void TearDown() override
    {
        if (m_desligador.joinable())
            m_desligador.join();
        PagamentoNoBanco::TearDown();
    }

private:
    std::thread m_desligador;
};

// The printer refusing the payment line, or switched off: before a later
// receipt, or inside the coupon's first one, once the row is inserted and
// the printer has started the coupon's closing but before the payment
// line. No row is left and the printer holds no line of it; with the
// printer back the same receipt goes through, and printer and database
// agree on what was paid.
struct FalhaNoPagamento {
    const char* caso;
    int anterior;  // reais received before, 0 for none
    Falha falha;
};

class FalhaNoPagamentoTest : public ImpressoraNoPagamentoTest,
                             public ::testing::WithParamInterface<FalhaNoPagamento> {};

// After the failure the database and the printer must both look as if the receipt had not been
// tried, and the same receipt must then work without any repair by hand.
TEST_P(FalhaNoPagamentoTest, NenhumRecebimentoFicaEORepetidoConclui)
{
    const FalhaNoPagamento& c = GetParam();
    abrirVenda({100});
    if (c.anterior) {
        ASSERT_TRUE(receber(QStringLiteral("DINHEIRO"), QString::number(c.anterior)));
    }
    // What is left to pay after the earlier receipt: 100 - 30 = 70, or the whole 100 when there
    // was none.
    const QString resto = QString::number(100 - c.anterior);
    falhar(c.falha);
    caixas.esperar({QStringLiteral("Problemas ao acessar a impressora de cupom fiscal. Erro na comunicacao"),
                    QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical},
                   vbOK);
    EXPECT_FALSE(receber(QStringLiteral("DINHEIRO"), resto));
    EXPECT_EQ(caixas.pendentes(), 0u);
    const size_t antes = c.anterior ? 1u : 0u;
    EXPECT_EQ(recebimentos(), int(antes));
    EXPECT_EQ(somaDosRecebimentos(), Currency::deInteiro(c.anterior));
    EXPECT_EQ(ecf.estado().cupom.pagamentos.size(), antes);
    // Progress is at 1 in each case, including those with 30,00 received before, where a part-paid
    // sale would otherwise stand at 2.
    EXPECT_EQ(tela->AndamentoCupom(), 1);
    EXPECT_TRUE(logDe(QStringLiteral("ZAV.log")).contains(QStringLiteral("CupomFiscal.ReceberNaoTEF (Cupom:")));

    ecf.limparFalhas();
    ASSERT_TRUE(receber(QStringLiteral("DINHEIRO"), resto));
    // Still the single box of the failed attempt, so the repeated receipt raised none.
    EXPECT_EQ(caixas.mostradas().size(), 1u);
    EXPECT_EQ(recebimentos(), int(antes) + 1);
    EXPECT_EQ(somaDosRecebimentos(), Currency::deInteiro(100));
    // The printer's lines are added up in cents: 3000 + 7000, or a single 10000, must give the
    // coupon's 100,00. A line kept from the failed attempt would push the sum above it.
    int64_t pagoNaImpressora = 0;
    for (const auto& pagamento : ecf.estado().cupom.pagamentos)
        pagoNaImpressora += pagamento.valor;
    EXPECT_EQ(pagoNaImpressora, 10000);
    EXPECT_TRUE(concluido());
    EXPECT_FALSE(ecf.estado().cupomAberto());
}

// The third case has no earlier receipt because the closing starts with the first payment; with
// one already in, there would be no start to switch off after.
INSTANTIATE_TEST_SUITE_P(
    Casos, FalhaNoPagamentoTest,
    ::testing::Values(FalhaNoPagamento{"LinhaRecusada", 30, Falha::LinhaRecusada},
                      FalhaNoPagamento{"Desligada", 30, Falha::Desligada},
                      FalhaNoPagamento{"DesligadaDepoisDeIniciarOFechamento", 0, Falha::DesligadaNoFechamento}),
    [](const auto& info) { return std::string(info.param.caso); });

// The roll ending once the printer took the line: the receipt is kept, as
// the printer keeps its line, and the warning shown.
TEST_F(ImpressoraNoPagamentoTest, BobinaAcabandoDepoisDaLinhaGuardaORecebimento)
{
    abrirVenda({100});
    ASSERT_TRUE(receber(QStringLiteral("DINHEIRO"), QStringLiteral("60,00")));
    // Paper runs low between the two receipts, so the warning belongs to the second line, which
    // the printer has accepted.
    ecf.definirPapel(EstadoPapelECF::Pouco);
    caixas.esperar({QStringLiteral("Bobina acabando"), QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical}, vbOK);
    // The receipt counts as taken although the box is a critical one: undoing the row here would
    // leave the printer with a line that the database lacks.
    EXPECT_TRUE(receber(QStringLiteral("DINHEIRO"), QStringLiteral("30,00")));
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(recebimentos(), 2);
    EXPECT_EQ(somaDosRecebimentos(), Currency::deInteiro(90));
    EXPECT_EQ(ecf.estado().cupom.pagamentos.size(), 2u);
    // 60 + 30 - 100 = -10,00, so the sale goes on with ten still owed.
    EXPECT_EQ(controle<QLineEdit>("Vl_TrocoCupom").text(), QStringLiteral("-10,00"));
    EXPECT_EQ(tela->AndamentoCupom(), 2);
}

}  // namespace

namespace {

// What choosing a type proposes and opens on a coupon of 100,00.
struct Escolha {
    // What the screen must show right after a type is chosen: the proposed value and date, and
    // which of the value, date, number and CMC7 fields are open for typing.
    const char* caso;
    const char* tipo;
    int recebidoAntes;
    const char* valor;
    bool valorAberto;
    const char* data;
    bool dataAberta;
    bool numeroAberto;
    bool cmc7Aberto;
};

class EscolhaDoTipoTest : public PagamentoNoBanco, public ::testing::WithParamInterface<Escolha> {};

// Choosing a type rewrites part of the page, so the fields are filled beforehand to see what it
// clears and what it leaves alone.
TEST_P(EscolhaDoTipoTest, PropoeValorEDataEAbreOsCamposDoTipo)
{
    const Escolha& e = GetParam();
    executarNoBanco({QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento, Fl_DisNaVenda, "
                                    "Fl_eTefCRT, Fl_eTecBanCRT, Fl_AceitarDataFutura, Fl_DigNumero) VALUES "
                                    "(10, 'CARTAO TEF', 1, 1, 0, 1, 1)")});
    // Set before the sale opens: the list offers a card type only where the station has its
    // manager, and without this the type inserted above could not be chosen.
    Vexo::ObBOSistema().ObVO().Ic_TemTEF = true;
    abrirVenda({100});
    if (e.recebidoAntes) {
        ASSERT_TRUE(receber(QStringLiteral("DINHEIRO"), QString::number(e.recebidoAntes)));
    }
    // The line and the number 77 are put in before the choice. The number stays whichever type is
    // chosen, while the line is wiped unless the type is a cheque.
    controle<MaskEdBox>("Cd_Cmc7Rec").setText(chequeConsultado);
    controle<QLineEdit>("Nm_IdDocumentoRec").setText(QStringLiteral("77"));
    escolher(QString::fromUtf8(e.tipo));
    EXPECT_EQ(controle<QLineEdit>("Vl_Recebimento").text(), QString::fromUtf8(e.valor));
    EXPECT_EQ(controle<QWidget>("Vl_Recebimento").isEnabled(), e.valorAberto);
    EXPECT_EQ(controle<MaskEdBox>("Dt_Recebimento").Text(), QString::fromUtf8(e.data));
    EXPECT_EQ(controle<QWidget>("Dt_Recebimento").isEnabled(), e.dataAberta);
    EXPECT_EQ(controle<QWidget>("Nm_IdDocumentoRec").isEnabled(), e.numeroAberto);
    EXPECT_EQ(controle<QLineEdit>("Nm_IdDocumentoRec").text(), QStringLiteral("77"));
    EXPECT_EQ(controle<QWidget>("Cd_Cmc7Rec").isEnabled(), e.cmc7Aberto);
    // The mask's own characters are stripped first, since a masked field with no digits in it is
    // still not an empty text.
    EXPECT_EQ(Modulo::RetiraCaracteresNaoNumericos(controle<MaskEdBox>("Cd_Cmc7Rec").Text()).isEmpty(), !e.cmc7Aberto);
    const auto& lista = controle<ComboBox>("Cd_TipoRecebimento");
    // The choice must reach the receipt's record at once, because the checks made when receiving
    // work from that record.
    EXPECT_EQ(tela->mObBOCupomFiscal().ObBORecebimento().ObVO().Cd_TipoRecebimento(),
              lista.ItemData(lista.ListIndex()));
}

// Cash proposes what is missing, 100 - 30 = 70,00, and so does the card, which also locks the
// value. Types that take later dates start with an empty date, but the card keeps that field
// closed whereas the promissory note opens it.
INSTANTIATE_TEST_SUITE_P(
    Casos, EscolhaDoTipoTest,
    ::testing::Values(
        Escolha{"DinheiroPropoeOTotal", "DINHEIRO", 0, "100,00", true, "05/03/24", false, false, false},
        Escolha{"DinheiroPropoeOQueFalta", "DINHEIRO", 30, "70,00", true, "05/03/24", false, false, false},
        Escolha{"SemSuprimentoDeixaOValorVazio", "CARTA FRETE", 0, "", true, "05/03/24", false, false, false},
        Escolha{"DataFuturaEsvaziaAData", "PROMISSORIA", 0, "", true, "  /  /  ", true, true, false},
        Escolha{"ChequeAbreOCmc7", "CHEQUE", 0, "", true, "05/03/24", false, false, true},
        Escolha{"CartaoTravaValorEData", "CARTAO TEF", 30, "70,00", false, "  /  /  ", false, true, false}),
    [](const auto& info) { return std::string(info.param.caso); });

class CamposDoPagamentoTest : public PagamentoNoBanco {};

// The date never stays empty once it had the focus; a text that is no date
// leaves the receipt's date alone.
TEST_F(CamposDoPagamentoTest, DataVaziaRecebeHojeEDataInvalidaNaoMudaORegistro)
{
    abrirVenda({100});
    mostrarTela();
    controle<QPushButton>("cmdReceberVenda").click();
    escolher(QStringLiteral("PROMISSORIA"));
    sairDaLista();
    auto& data = controle<MaskEdBox>("Dt_Recebimento");
    // A reference to the live record and not a copy, so each check below sees what the last edit
    // did to it.
    const VORecebimento& registro = tela->mObBOCupomFiscal().ObBORecebimento().ObVO();
    // The promissory note leaves the date empty; entering the field is what fills in today.
    data.setFocus();
    EXPECT_EQ(data.Text(), QStringLiteral("05/03/24"));
    data.setText(QStringLiteral("20/03/24"));
    EXPECT_EQ(registro.Dt_Recebimento, Data::civil(QDate(2024, 3, 20)));
    // February has no 31st day, so the text stays in the field while the record keeps the last
    // good date.
    data.setText(QStringLiteral("31/02/09"));
    EXPECT_EQ(registro.Dt_Recebimento, Data::civil(QDate(2024, 3, 20)));
    // Leaving the field with the impossible date still in it puts today back in both the field and
    // the record, so the two agree again before anything is stored.
    controle<QLineEdit>("Vl_Recebimento").setFocus();
    EXPECT_EQ(data.Text(), QStringLiteral("05/03/24"));
    EXPECT_EQ(registro.Dt_Recebimento, Data::civil(QDate(2024, 3, 5)));
}

// The value follows what reads as money; a minus sign is never typed.
TEST_F(CamposDoPagamentoTest, ValorSoAceitaDinheiroENuncaOSinalDeMenos)
{
    abrirVenda({100});
    mostrarTela();
    controle<QPushButton>("cmdReceberVenda").click();
    escolher(QStringLiteral("CARTA FRETE"));
    auto& valor = controle<QLineEdit>("Vl_Recebimento");
    const VORecebimento& registro = tela->mObBOCupomFiscal().ObBORecebimento().ObVO();
    valor.setText(QStringLiteral("12,34"));
    EXPECT_EQ(registro.Vl_Recebimento, Currency::deTextoSql(QStringLiteral("12.34")));
    // None of these three reads as an amount. The record keeps 12,34 through all of them, so it
    // can differ from what the field shows at that moment.
    for (const char* texto : {"", "abc", ","}) {
        valor.setText(QString::fromUtf8(texto));
        EXPECT_EQ(registro.Vl_Recebimento, Currency::deTextoSql(QStringLiteral("12.34"))) << texto;
    }
    caixas.esperar({QStringLiteral("Nao e permitido recebimento negativo"), QStringLiteral("Operacao nao permitida"),
                    vbOKOnly, vbExclamation},
                   vbOK);
    valor.setText(QStringLiteral("5"));
    valor.setFocus();
    // The cursor goes to the end so that an accepted minus would give "5-"; the unchanged "5"
    // shows that the key was swallowed after its box.
    valor.end(false);
    QTest::keyClick(&valor, Qt::Key_Minus);
    EXPECT_EQ(valor.text(), QStringLiteral("5"));
    EXPECT_EQ(caixas.pendentes(), 0u);
}

}  // namespace

namespace {

class ReceberTest : public PagamentoNoBanco {};

// "&Receber" leaves only the payment page open, reloads what was received
// and turns itself off once the receipts cover the coupon.
TEST_F(ReceberTest, AbreSoOPagamentoEDesligaQuandoPago)
{
    abrirVenda({100});
    // Emptied on purpose: the button has to turn a blank item discount into "0", so later reads
    // find a number there.
    controle<QLineEdit>("Tx_Desconto").setText(QString());
    tela->cmdReceberVenda_Click();
    // Pages 0 to 3 hold the earlier steps; they are locked so that the sale cannot change under a
    // payment that has begun.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(controle<QWidget>(qPrintable(QStringLiteral("PicturePassos(%1)").arg(i))).isEnabled()) << i;
    EXPECT_TRUE(controle<QWidget>("PicturePassos(4)").isEnabled());
    EXPECT_EQ(controle<QLineEdit>("Tx_Desconto").text(), QStringLiteral("0"));
    EXPECT_TRUE(controle<QWidget>("cmdReceberVenda").isEnabled());

    // The receipt and its link are written straight to the database, without the screen's
    // knowledge. The link repeats the coupon's printer, number and emission time, which identify
    // the sale it pays.
    executarNoBanco({QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_TipoRecebimento, "
                                    "Vl_Recebimento, Tp_DocDebito, Dt_Recebimento) VALUES (1, 900, 5, 100, 20, %1)")
                         .arg(DialetoSql::date(Data::civil(QDate(2024, 3, 5)))),
                     QStringLiteral("INSERT INTO RecebimentoCupom (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                    "Dt_Emissao, No_Recebimento) VALUES (1, 1, %1, %2, 900)")
                         .arg(cupom)
                         .arg(DialetoSql::dateTime(tela->mObBOCupomFiscal().ObVO().Dt_Emissao()))});
    // The second press reads the receipts again and finds 100 paid of 100: the change is 0,00, no
    // longer a negative figure, and the button goes off.
    tela->cmdReceberVenda_Click();
    EXPECT_EQ(controle<QLineEdit>("Vl_PagoCupom").text(), QStringLiteral("100,00"));
    EXPECT_EQ(controle<QLineEdit>("Vl_TrocoCupom").text(), QStringLiteral("0,00"));
    EXPECT_FALSE(controle<QWidget>("cmdReceberVenda").isEnabled());
}

// A coupon cancelled whole leaves "&Receber" off; the payment page, still
// reachable, and the button's own command refuse in words with no coupon
// open, store nothing, touch no printer and leave the screen where a sale
// starts, the identification's buttons on.
TEST_F(ReceberTest, SemCupomAbertoRecusaEmPalavrasENadaGrava)
{
    abrirVenda({100});
    // The cancellation asks first, with the second button as the default, so the answer has to be
    // scripted before the click.
    caixas.esperar({QStringLiteral("Tem certeza que deseja cancelar esse cupom?"), QStringLiteral("Cancelar cupom"),
                    vbYesNo, vbQuestion, vbDefaultButton2},
                   vbYes);
    controle<QPushButton>("cmdCancelarVenda").click();
    ASSERT_EQ(tela->AndamentoCupom(), 0);
    EXPECT_FALSE(controle<QWidget>("cmdReceberVenda").isEnabled());
    const Caixa recusa{QStringLiteral("Não existe cupom fiscal aberto para receber. Comece uma venda pelo \"Tipo\" e "
                                      "venda os itens antes de receber."),
                       QStringLiteral("Não existe cupom aberto"), vbOKOnly, vbExclamation};
    caixas.esperar(recusa, vbOK);
    // The handler is called directly because a click on a disabled button does nothing; this
    // checks the refusal inside the command itself.
    tela->cmdReceberVenda_Click();
    EXPECT_NE(controle<QTabWidget>("SSTabPassos").currentIndex(), 4) << "the payment page stays closed";
    caixas.esperar(recusa, vbOK);
    // The page's own step, reached with no coupon open: refused before the
    // value is read, so none is typed.
    escolher(QStringLiteral("DINHEIRO"));
    EXPECT_FALSE(tela->ReceberVenda());
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM Recebimento")).paraLong(), 0);
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM RecebimentoCupom")).paraLong(), 0);
    EXPECT_EQ(linhasDePagamento(), 0);
    for (const char* botao : {"cmdIdentificarTipo", "cmdIdentificarCliente", "cmdIdentificarVendedor", "cmdVenderItens"})
        EXPECT_TRUE(controle<QWidget>(botao).isEnabled()) << botao;
    EXPECT_FALSE(controle<QWidget>("cmdReceberVenda").isEnabled());
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// From the item step, "&Receber" brings the payment page forward with the
// receipt-type list focused, spread over the CMC7 and number fields.
TEST_F(ReceberTest, TrazAPaginaDoPagamentoComOTipoEmFoco)
{
    abrirVenda({100});
    mostrarTela();
    auto& passos = controle<QTabWidget>("SSTabPassos");
    // The page is forced to the item step, so the change to page 4 can come only from the button.
    passos.setCurrentIndex(3);
    QTest::mouseClick(&controle<QPushButton>("cmdReceberVenda"), Qt::LeftButton);
    EXPECT_EQ(passos.currentIndex(), 4);
    EXPECT_TRUE(controle<QWidget>("Cd_TipoRecebimento").hasFocus());
    // While the list has the focus it covers this field; it is visible again once the list is
    // left, as the cheque cases above check.
    EXPECT_FALSE(controle<QWidget>("Cd_Cmc7Rec").isVisible());
    EXPECT_TRUE(caixas.mostradas().empty());
}

}  // namespace

namespace {

using G = GerenciadorCartaoSimulado::Gerenciador;
using Roteiro = GerenciadorCartaoSimulado::Roteiro;

// Card types of both managers, the simulated managers in drive C acting
// when a wait yields on the fake clock.
class CartaoNaVendaTest : public PagamentoNoBanco {
protected:
    void SetUp() override
    {
        PagamentoNoBanco::SetUp();
        if (IsSkipped())
            return;
        // Types 10 and 11 belong to one manager each, and both go in before the screen opens and
        // fills its list.
        executarNoBanco({QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento, "
                                        "Fl_DisNaVenda, Fl_eTefCRT, Fl_eTecBanCRT, Fl_AceitarDataAtual, "
                                        "Fl_AceitarValorPositivo, Fl_AceitarDuplicidade) VALUES "
                                        "(10, 'CARTAO TEF', 1, 1, 0, 1, 1, 1), (11, 'CARTAO TECBAN', 1, 0, 1, 1, 1, 1)")});
        VOSistema& vo = Vexo::ObBOSistema().ObVO();
        vo.Ic_TemTEF = true;
        vo.Ic_TemTecBan = true;
        vo.No_ViasTEF = 1;
        vo.No_ViasTecBan = 1;
        // A minute on the fake clock, so a manager that does not answer reaches its time limit
        // without the test waiting for real.
        vo.Qt_SegundosEsperaGerenciadorCartao = 60;
        // The printer needs a payment form named "CARTAO" to take the card's line; the recorded
        // form is compared with that name later.
        ecf.alterar([](EstadoECF& e) { e.formas.push_back({QStringLiteral("CARTAO"), 0}); });
        // The simulated manager has no thread of its own: it looks for requests when the program
        // yields. A test that sets its own callback has to call atender itself, or no card is ever
        // answered.
        relogio.aoCeder = [this] { gerenciador.atender(); };
    }
    QString resposta(const char* pasta) const
    {
        return Caminhos::juntar(driveC, QStringLiteral("\\%1\\RESP\\IntPos.001").arg(QLatin1String(pasta)));
    }
    // The operation is in the first line of a request, after a ten-character prefix of the form
    // "000-000 = "; cutting it off leaves the bare code, such as "CRT".
    QStringList operacoes(G qual) const
    {
        QStringList lista;
        for (const QString& pedido : gerenciador.solicitacoes(qual))
            lista << pedido.section(QStringLiteral("\r\n"), 0, 0).mid(10);
        return lista;
    }

    GerenciadorCartaoSimulado gerenciador{driveC};
};

// One card payment of the 70,00 left after 30,00 in cash: how the manager behaves, how often the
// printer refuses the line, and what remains afterwards in boxes, operations and rows.
struct Cartao {
    const char* caso;
    const char* tipo;
    G qual;
    const char* pasta;
    Roteiro roteiro;
    int falhasDaLinha;  // times the printer refuses the payment line
    std::vector<Caixa> caixas;
    bool recebido;
    QStringList operacoes;  // the manager took, in order
    int operacoesGuardadas;  // rows of the client's card operations
};

class CartaoNaVendaCasos : public CartaoNaVendaTest, public ::testing::WithParamInterface<Cartao> {};

// Builds a script from the two answers that vary: whether the manager acknowledges the request and
// how it replies to it. The rest keeps its defaults.
Roteiro roteiro(Roteiro::Status status, Roteiro::Resposta resposta)
{
    Roteiro r;
    r.status = status;
    r.resposta = resposta;
    return r;
}

// The manager's record, the printer and the receipts must tell the same story: a payment taken is
// confirmed, and one that failed after approval is undone with the manager.
TEST_P(CartaoNaVendaCasos, ReciboRespostaImpressoraEOperacao)
{
    const Cartao& c = GetParam();
    gerenciador.programar(c.qual, c.roteiro);
    abrirVenda({100});
    // Cash goes first because a card has to pay the whole remainder; the value proposed for the
    // card is then 100 - 30 = 70,00.
    ASSERT_TRUE(receber(QStringLiteral("DINHEIRO"), QStringLiteral("30,00")));
    if (c.falhasDaLinha)
        ecf.injetarCodigo(QStringLiteral("EfetuaFormaPagamento"), 0, c.falhasDaLinha);
    for (const Caixa& caixa : c.caixas)
        caixas.esperar(caixa, vbOK);
    controle<QPushButton>("cmdReceberVenda").click();
    escolher(QString::fromUtf8(c.tipo));
    EXPECT_EQ(controle<QLineEdit>("Vl_Recebimento").text(), QStringLiteral("70,00"));
    EXPECT_EQ(tela->ReceberVenda(), c.recebido);
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_EQ(operacoes(c.qual), c.operacoes);
    // The reply must be gone in each outcome, approved or not, so that it cannot be taken for the
    // answer to a later request.
    EXPECT_FALSE(QFile::exists(resposta(c.pasta)));
    EXPECT_EQ(recebimentos(), c.recebido ? 2 : 1);
    EXPECT_EQ(ecf.estado().cupom.pagamentos.size(), c.recebido ? 2u : 1u);
    EXPECT_EQ(concluido(), c.recebido);
    // Each manager has its own table of operations, chosen here by the manager of the case.
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(c.qual == G::TEF ? "TEF" : "TecBan")))
                  .paraLong(),
              c.operacoesGuardadas);
    if (c.recebido)
        EXPECT_EQ(ecf.estado().cupom.pagamentos.back().forma.toUpper(), QStringLiteral("CARTAO"));
    else
        EXPECT_TRUE(ecf.estado().cupomAberto());
}

const Caixa Inativo{QStringLiteral("Gerenciador Padrao nao está ativo."), QStringLiteral("Gerenciador padrão TEF inativo"),
                    vbOKOnly, vbExclamation};
const Caixa Negada{QStringLiteral("TRANSACAO NEGADA"), QStringLiteral("Mensagem ao Operador"), vbOKOnly, vbInformation};
const Caixa Desfeita{QStringLiteral("Cancelada a transacao:\r\nRede:REDECARD\r\nDocumento:1001\r\nValor:70,00\r\n"),
                     QStringLiteral("Mensagem ao Operador"), vbOKOnly, vbInformation};
const Caixa ProblemaNaImpressora{QStringLiteral("Problemas de comunicação com a impressora"),
                                 QStringLiteral("Problema comunicação impressora"), vbOKOnly, vbExclamation};

// Five refusals of the line still pass and six do not, so the sixth attempt is the last. After an
// approval the operation ends with "CNF" when the line went through and with "NCN" when it did
// not. A card refused by the manager leaves a row in the TEF table but none in the TecBan one.
INSTANTIATE_TEST_SUITE_P(
    Casos, CartaoNaVendaCasos,
    ::testing::Values(
        Cartao{"TefAprovado", "CARTAO TEF", G::TEF, "TEF_DIAL",
               roteiro(Roteiro::Status::Imediato, Roteiro::Resposta::Aprovada), 0, {}, true, {"CRT", "CNF"}, 1},
        Cartao{"TefRecusado", "CARTAO TEF", G::TEF, "TEF_DIAL",
               roteiro(Roteiro::Status::Imediato, Roteiro::Resposta::Recusada), 0, {Negada}, false, {"CRT"}, 1},
        Cartao{"TefNuncaReconhecido", "CARTAO TEF", G::TEF, "TEF_DIAL",
               roteiro(Roteiro::Status::Nunca, Roteiro::Resposta::Nunca), 0, {Inativo}, false, {}, 0},
        Cartao{"TefFalhaNaLinhaDePagamento", "CARTAO TEF", G::TEF, "TEF_DIAL",
               roteiro(Roteiro::Status::Imediato, Roteiro::Resposta::Aprovada), 6, {ProblemaNaImpressora, Desfeita}, false,
               {"CRT", "NCN"}, 1},
        // A payment line that fails and then goes through on a retry lets
        // the payment go on as if it had gone through at once.
        Cartao{"TefLinhaAceitaNaUltimaRepeticao", "CARTAO TEF", G::TEF, "TEF_DIAL",
               roteiro(Roteiro::Status::Imediato, Roteiro::Resposta::Aprovada), 5, {}, true, {"CRT", "CNF"}, 1},
        Cartao{"TecBanLinhaAceitaNaSegundaTentativa", "CARTAO TECBAN", G::TecBan, "Tef_disc",
               roteiro(Roteiro::Status::Imediato, Roteiro::Resposta::Aprovada), 1, {}, true, {"CRT", "CNF"}, 1},
        Cartao{"TecBanAprovado", "CARTAO TECBAN", G::TecBan, "Tef_disc",
               roteiro(Roteiro::Status::Imediato, Roteiro::Resposta::Aprovada), 0, {}, true, {"CRT", "CNF"}, 1},
        Cartao{"TecBanRecusado", "CARTAO TECBAN", G::TecBan, "Tef_disc",
               roteiro(Roteiro::Status::Imediato, Roteiro::Resposta::Recusada), 0, {Negada}, false, {"CRT"}, 0}),
    [](const auto& info) { return std::string(info.param.caso); });

}  // namespace

namespace {

// The card clients' messages: the customer's go to the customer display,
// any other waits for the cashier, from either client.
TEST_F(CartaoNaVendaTest, MensagensDosClientesDeCartao)
{
    ASSERT_TRUE(abrirTela());
    ComandosFiscais& comandos = tela->comandosFiscais();
    // Both clients are cast to their common base, since the braced list needs a single type; the
    // signal is then raised as the client itself would raise it.
    for (EventosDeRegistro* cliente : {static_cast<EventosDeRegistro*>(&comandos.ObBOTEF()),
                                       static_cast<EventosDeRegistro*>(&comandos.ObBOTecBan())}) {
        const size_t mostradas = caixas.mostradas().size();
        emit cliente->MostrarMensagem(QStringLiteral("Retire o cartão"), QStringLiteral("Mensagem ao cliente"));
        // The title decides the route. The customer's text goes to the display in capitals, with
        // the second line emptied, and the count of boxes stays as it was.
        EXPECT_EQ(controle<QLabel>("Linha(0)").text(), QStringLiteral("RETIRE O CARTÃO"));
        EXPECT_EQ(controle<QLabel>("Linha(1)").text(), QString());
        EXPECT_EQ(caixas.mostradas().size(), mostradas);
        caixas.esperar({QStringLiteral("Senha bloqueada"), QStringLiteral("Mensagem ao operador"), vbOKOnly,
                        vbInformation},
                       vbOK);
        emit cliente->MostrarMensagem(QStringLiteral("Senha bloqueada"), QStringLiteral("Mensagem ao operador"));
        EXPECT_EQ(caixas.pendentes(), 0u);
    }
}

}  // namespace

namespace {

// The card clients' self-closing messages go to the self-closing box, the
// customer's too, painted before the client goes on; 0 seconds closes it.
TEST_F(CartaoNaVendaTest, MensagensQueSeFechamSozinhas)
{
    ASSERT_TRUE(abrirTela());
    // Searches the open top-level windows each time it is called, so it sees boxes come and go;
    // the screen gives no other handle to them here.
    const auto caixasTTL = [] {
        QList<DialogMsgboxTTL*> abertas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* caixa = qobject_cast<DialogMsgboxTTL*>(w))
                abertas << caixa;
        return abertas;
    };
    ComandosFiscais& comandos = tela->comandosFiscais();
    const QString display = controle<QLabel>("Linha(0)").text();
    for (EventosDeRegistro* cliente : {static_cast<EventosDeRegistro*>(&comandos.ObBOTEF()),
                                       static_cast<EventosDeRegistro*>(&comandos.ObBOTecBan())}) {
        // The clock must have yielded during the signal: that is the sign that the box had a
        // chance to paint before the client went on with its work.
        const int cedeu = relogio.vezesQueCedeu();
        emit cliente->MostrarMensagemTTL(QStringLiteral("Retire o cartão"), QStringLiteral("Mensagem ao Cliente"), 15);
        ASSERT_EQ(caixasTTL().size(), 1);
        DialogMsgboxTTL* caixa = caixasTTL().first();
        EXPECT_TRUE(caixa->isVisible());
        EXPECT_EQ(caixa->windowTitle(), QStringLiteral("Mensagem ao Cliente"));
        EXPECT_EQ(caixa->findChild<QLabel*>(QStringLiteral("lblMensagem"))->text(), QStringLiteral("Retire o cartão"));
        EXPECT_GT(relogio.vezesQueCedeu(), cedeu);
        // Unlike the waiting kind of message, this one leaves the customer display as it was,
        // although its title names the customer.
        EXPECT_EQ(controle<QLabel>("Linha(0)").text(), display);
        // With 0 seconds the call removes the box already open and puts up no other, even with
        // another text and title.
        emit cliente->MostrarMensagemTTL(QStringLiteral("Problemas de comunicação com a impressora"),
                                         QStringLiteral("Problema comunicação impressora"), 0);
        EXPECT_TRUE(caixasTTL().isEmpty());
    }
    EXPECT_TRUE(caixas.mostradas().empty());
}

// The database is not held while the manager waits for the card, however
// long the customer takes.
TEST_F(CartaoNaVendaTest, ConexaoFechadaEnquantoOCartaoEspera)
{
    abrirVenda({100});
    // This file exists from the moment the request is written until the manager takes it, so its
    // presence marks the wait for the card.
    const QString pedido = Caminhos::juntar(driveC, QStringLiteral("\\TEF_DIAL\\REQ\\IntPos.001"));
    int esperasComPedido = 0;
    bool abertaNaEspera = false;
    // Replaces the callback from SetUp, so it serves the manager itself. The connection is looked
    // at before that, because serving takes the request away and the wait could no longer be
    // recognised.
    relogio.aoCeder = [&] {
        if (QFile::exists(pedido)) {
            ++esperasComPedido;
            // A state of 0 is a closed connection. The flag gathers over the waits, so one wait
            // with the database open is enough to fail.
            abertaNaEspera |= Vexo::ObBOSistema().ObVO().ConnectionDb().State() != 0;
        }
        gerenciador.atender();
    };
    ASSERT_TRUE(receber(QStringLiteral("CARTAO TEF"), QStringLiteral("100,00")));
    // Shows that at least one wait was observed; otherwise the flag would be false for want of
    // anything to look at.
    EXPECT_GT(esperasComPedido, 0);
    EXPECT_FALSE(abertaNaEspera);
    EXPECT_TRUE(concluido());
}

// A card pays everything still due; anything else comes first.
TEST_F(CartaoNaVendaTest, CartaoAbaixoDoDevidoNaoSePede)
{
    abrirVenda({100});
    caixas.esperar({QStringLiteral("Valor invalido, nao e permitido valores menores que o total devido, caso exista "
                                   "outras formas de pagamento diferente de TEF elas devem ser digitadas primeiro."),
                    QStringLiteral("Valor de recebimento invalido"), vbOKOnly, vbInformation},
                   vbOK);
    controle<QPushButton>("cmdReceberVenda").click();
    escolher(QStringLiteral("CARTAO TEF"));
    // One cent short of the 100,00 due is enough for the refusal, and the manager is not asked for
    // anything.
    controle<QLineEdit>("Vl_Recebimento").setText(QStringLiteral("99,99"));
    EXPECT_FALSE(tela->ReceberVenda());
    EXPECT_EQ(recebimentos(), 0);
    EXPECT_TRUE(gerenciador.solicitacoes(G::TEF).empty());
    EXPECT_EQ(caixas.pendentes(), 0u);
    // The printer started the coupon's closing before the value was
    // refused; cash pays the sale without starting it again.
    ASSERT_TRUE(receber(QStringLiteral("DINHEIRO"), QStringLiteral("100,00")));
    EXPECT_TRUE(concluido());
    // One start in total over the refused card and the accepted cash.
    EXPECT_EQ(ecf.funcoesChamadas().count(QStringLiteral("IniciaFechamentoCupom")), 1);
}

// A card refused as the coupon's first payment has had the printer start
// the coupon's closing: the cash that follows pays on that closing instead
// of starting it again, and concludes the sale.
TEST_F(CartaoNaVendaTest, CartaoRecusadoPrimeiroODinheiroConclui)
{
    gerenciador.programar(G::TEF, roteiro(Roteiro::Status::Imediato, Roteiro::Resposta::Recusada));
    abrirVenda({100});
    caixas.esperar(Negada, vbOK);
    controle<QPushButton>("cmdReceberVenda").click();
    escolher(QStringLiteral("CARTAO TEF"));
    ASSERT_FALSE(tela->ReceberVenda());
    // The refused card leaves the coupon totalled, in a phase that takes payments but not a second
    // start of the closing.
    ASSERT_EQ(ecf.estado().cupom.faseAtual(), FaseCupomECF::Totalizado);
    EXPECT_TRUE(receber(QStringLiteral("DINHEIRO"), QStringLiteral("100,00")));
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_TRUE(concluido());
    EXPECT_EQ(ecf.estado().cupom.pagoNaForma(QStringLiteral("DINHEIRO")), 10000);
    EXPECT_EQ(recebimentos(), 1);
}

}  // namespace

namespace {

// The coupon discount "&Receber" asks for on a settled sale of 100,00.
struct Desconto {
    // One answer to the discount question, the replies to the confirmation that follows it, and
    // the discount that must be on the coupon in the end.
    const char* caso;
    const char* resposta;
    std::vector<RespostaMsgBox> confirmacoes;  // answers to the confirmation, in order
    bool invalido;
    int desconto;  // in reais
};

class DescontoNoCupomTest : public PagamentoNoBanco, public ::testing::WithParamInterface<Desconto> {};

TEST_P(DescontoNoCupomTest, PerguntaConfirmaEGuarda)
{
    const Desconto& d = GetParam();
    executarNoBanco({QStringLiteral("UPDATE EmpresaUsuaria SET Ic_PermitirDescontoCF = 1")});
    abrirVenda({100});
    int perguntas = 0;
    // Takes the place of the input window; it checks the wording and the proposed "0" and hands
    // back the case's answer.
    tela->setPedirTexto([&](const QString& pergunta, const QString& titulo, const QString& proposto) {
        ++perguntas;
        EXPECT_EQ(pergunta, QStringLiteral("% Desconto"));
        EXPECT_EQ(titulo, QStringLiteral("Desconto"));
        EXPECT_EQ(proposto, QStringLiteral("0"));
        return QString::fromUtf8(d.resposta);
    });
    if (d.invalido)
        caixas.esperar({QStringLiteral("Desconto inválido"), QStringLiteral("Desconto inválido"), vbOKOnly, vbExclamation},
                       vbOK);
    // On a sale of 100,00 the percentage and the amount are the same figure, so the expected text
    // is built from the answer alone: "10" gives "10,%" and "10,00". Another total would need a
    // calculation here.
    for (RespostaMsgBox resposta : d.confirmacoes)
        caixas.esperar({QStringLiteral("Você confirma desconto de:%1% no valor de:%2?")
                            .arg(QString::fromUtf8(d.resposta) + QLatin1Char(','),
                                 FormatoBR::numero(Currency::deTextoSql(QString::fromUtf8(d.resposta)),
                                                   QStringLiteral("0.00"))),
                        QStringLiteral("Confirmação de desconto"), vbYesNoCancel, vbQuestion, vbDefaultButton3},
                       resposta);
    tela->cmdReceberVenda_Click();
    // One question even when the confirmation is cancelled and shown again: the cancel repeats the
    // confirmation, not the request for a percentage.
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(caixas.pendentes(), 0u);
    const VOCupomFiscal& vo = tela->mObBOCupomFiscal().ObVO();
    EXPECT_EQ(vo.Vl_DescontoCF(), Currency::deInteiro(d.desconto));
    EXPECT_EQ(vo.Vl_TotalLiquido, Currency::deInteiro(100 - d.desconto));
    // Nothing is paid yet, so the change is the net total with its sign turned: with a discount of
    // 10 it is 10 - 100 = -90,00.
    EXPECT_EQ(controle<QLineEdit>("Vl_TrocoCupom").text(), FormatoBR::numero(Currency::deInteiro(d.desconto - 100),
                                                                             QStringLiteral("0.00")));
}

// Ten per cent is the highest accepted, and 10,01 is refused. An empty answer, as when the window
// is cancelled, is treated as an invalid one. Zero passes without a confirmation, since there is
// nothing to confirm.
INSTANTIATE_TEST_SUITE_P(
    Casos, DescontoNoCupomTest,
    ::testing::Values(Desconto{"DezPorCento", "10", {vbYes}, false, 10},
                      Desconto{"CancelarPerguntaDeNovo", "5", {vbCancel, vbYes}, false, 5},
                      Desconto{"NaoMantemODesconto", "5", {vbNo}, false, 0},
                      Desconto{"ZeroSemConfirmar", "0", {}, false, 0},
                      Desconto{"AcimaDeDez", "10,01", {}, true, 0},
                      Desconto{"Negativo", "-1", {}, true, 0},
                      Desconto{"Letras", "abc", {}, true, 0},
                      Desconto{"Cancelado", "", {}, true, 0}),
    [](const auto& info) { return std::string(info.param.caso); });

// Credit sales, an item discount or a company that does not allow it: no
// question.
TEST_F(PagamentoDaVendaTest, SemPerguntaDeDescontoForaDasCondicoes)
{
    abrirVenda({100});
    int perguntas = 0;
    tela->setPedirTexto([&](const QString&, const QString&, const QString&) {
        ++perguntas;
        return QStringLiteral("5");
    });
    // The company does not allow the discount at this point, so the button goes to the payment
    // without asking.
    tela->cmdReceberVenda_Click();
    EXPECT_EQ(perguntas, 0);
    executarNoBanco({QStringLiteral("UPDATE EmpresaUsuaria SET Ic_PermitirDescontoCF = 1")});
    // The sale is already open, so the setting is changed in the loaded company record as well as
    // in the database.
    Vexo::ObBOSistema().ObBOEmpresaUsuaria().ObVO().Ic_PermitirDescontoCF = true;
    // With the company's permission now on, the item discount of 2 is the remaining reason for not
    // asking.
    controle<QLineEdit>("Tx_Desconto").setText(QStringLiteral("2"));
    tela->cmdReceberVenda_Click();
    EXPECT_EQ(perguntas, 0);
    EXPECT_EQ(tela->mObBOCupomFiscal().ObVO().Vl_DescontoCF(), Currency());
}

}  // namespace

namespace {

// A fault of the reader's line only reaches the log.
TEST_F(ChequeNaVendaTest, FalhaDaLinhaSoVaiParaOLog)
{
    abrirVenda({100});
    ASSERT_NE(tela->Serial(), nullptr);
    // Raised by hand on the screen's own port object, so no device has to fail; the cashier sees
    // no box and the text is looked for in the log.
    emit tela->Serial()->FalhaDaLinha(QStringLiteral("quadro"));
    EXPECT_TRUE(caixas.mostradas().empty());
    const QString log = logDe(QStringLiteral("ZAV.log"));
    EXPECT_TRUE(log.contains(QStringLiteral("Erro...............:0- Leitura entrada Com"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("CupomFiscal.MSComm_OnComm"))) << log.toStdString();
}

class LeitorDeTecladoTest : public PagamentoNoBanco {};

// A keyboard reader types as the cashier does; the port is never touched.
// Leaving the field splits a full line, and a short one empties the split.
TEST_F(LeitorDeTecladoTest, LinhaDigitadaSeparadaAoSairDoCampo)
{
    // Chosen before the screen opens, which is why the screen then has no serial port object at
    // all.
    Vexo::ObBOSistema().ObVO().Cd_InterfaceCMC7 = Teclado;
    abrirVenda({100});
    mostrarTela();
    EXPECT_EQ(tela->Serial(), nullptr);
    controle<QPushButton>("cmdReceberVenda").click();
    escolher(QStringLiteral("CHEQUE"));
    sairDaLista();
    auto& cmc7 = controle<MaskEdBox>("Cd_Cmc7Rec");
    const VORecebimento& registro = tela->mObBOCupomFiscal().ObBORecebimento().ObVO();
    ASSERT_TRUE(cmc7.hasFocus());
    // Typed key by key through the mask, as a keyboard reader delivers the line; the split again
    // happens when the focus leaves.
    QTest::keyClicks(&cmc7, chequeConsultado);
    controle<QLineEdit>("Vl_Recebimento").setFocus();
    EXPECT_EQ(registro.Cd_Cmc7Rec, chequeConsultado);
    // The record keeps bank and agency as numbers, so 001 is 1 and 0234 is 234, while the account
    // stays text with its leading zeros.
    EXPECT_EQ(registro.Cd_BancoRec, 1);
    EXPECT_EQ(registro.Cd_AgenciaRec, 234);
    EXPECT_EQ(registro.Cd_ContaRec, QStringLiteral("0012345678"));
    EXPECT_EQ(controle<QLineEdit>("Tp_Operacao").text(), QStringLiteral("1"));

    // One digit short of the full 30, so the line cannot be split; the handler is called directly
    // because the focus is already elsewhere.
    cmc7.setText(chequeConsultado.left(29));
    tela->Cd_Cmc7Rec_LostFocus();
    for (const char* campo : {"Cd_Banco", "Cd_Agencia", "Nm_IdDocumentoRec", "Cd_Conta"})
        EXPECT_EQ(controle<QLineEdit>(campo).text(), QString()) << campo;
    // The short line empties the four fields on the page, but in the record just the account
    // follows them: the earlier full line and the bank are still there.
    EXPECT_EQ(registro.Cd_Cmc7Rec, chequeConsultado);
    EXPECT_EQ(registro.Cd_BancoRec, 1);
    EXPECT_EQ(registro.Cd_ContaRec, QString());
}

}  // namespace

namespace {

// The station's TecBan-guaranteed cheque type 12, and the TecBan client's
// answer for the cheque 004567 of account 0012345678 at bank 001, agency
// 0234, issued by CPF 111.444.777-35.
class ChequeTecBanNaVenda : public CartaoNaVendaTest {
protected:
    // A type that accepts later dates leaves the date field empty.
    void tipoChequeTecBan(bool dataFutura = false)
    {
        // The flags make it a cheque guaranteed by TecBan and not a card of either manager; the
        // one flag that varies decides whether the date field starts empty.
        executarNoBanco({QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento, "
                                        "Fl_DisNaVenda, Fl_eTecBanCHQ, Fl_eCheque, Fl_AceitarDataAtual, "
                                        "Fl_AceitarDataFutura, Fl_AceitarValorPositivo, Fl_AceitarDuplicidade, "
                                        "Fl_eTefCRT, Fl_eTecBanCRT) VALUES (12, 'CHEQUE TECBAN', 1, 1, 1, 1, %1, 1, 1, "
                                        "0, 0)")
                             .arg(dataFutura ? 1 : 0)});
    }
    // data: the reply's cheque date "ddmmyyyy", none when empty.
    void programarCheque(const QString& status, const QString& data = {})
    {
        Roteiro r;
        r.statusAprovada = status;
        // The order matters, as the fields are filled by position: kind of person, document, bank,
        // agency, account, cheque number and the cheque's date.
        r.cheque = {QStringLiteral("F"), QStringLiteral("11144477735"), QStringLiteral("001"), QStringLiteral("0234"),
                    QStringLiteral("0012345678"), QStringLiteral("004567"), data};
        gerenciador.programar(G::TecBan, r);
    }
};

// A cheque the TecBan client guarantees pays the rest of the sale; "P1"
// accepts it as "0" does, and the reply's cheque and issuer are recorded
// with a released consultation.
class ChequeTecBanTest : public ChequeTecBanNaVenda, public ::testing::WithParamInterface<const char*> {};

// Nothing of the cheque is typed here: bank, agency, account, number and issuer in the receipt all
// come from the manager's reply.
TEST_P(ChequeTecBanTest, ChequeGarantidoGravaRecebimentoEConsulta)
{
    tipoChequeTecBan();
    programarCheque(QString::fromUtf8(GetParam()));
    abrirVenda({100});
    ASSERT_TRUE(receber(QStringLiteral("DINHEIRO"), QStringLiteral("60,00")));
    controle<QPushButton>("cmdReceberVenda").click();
    escolher(QStringLiteral("CHEQUE TECBAN"));
    EXPECT_EQ(controle<QLineEdit>("Vl_Recebimento").text(), QStringLiteral("40,00"));
    EXPECT_TRUE(tela->ReceberVenda());

    // The guarantee is asked for with "CHQ" and, once the printer has the line, confirmed with
    // "CNF", the same two-step exchange as a card's.
    EXPECT_EQ(operacoes(G::TecBan), (QStringList{QStringLiteral("CHQ"), QStringLiteral("CNF")}));
    EXPECT_FALSE(QFile::exists(resposta("Tef_disc")));
    EXPECT_TRUE(concluido());
    EXPECT_EQ(ecf.estado().cupom.pagamentos.size(), 2u);
    EXPECT_EQ(ecf.estado().cupom.pagamentos.back().forma.toUpper(), QStringLiteral("CHEQUE"));
    const QString recebimento = QStringLiteral("SELECT %1 FROM Recebimento WHERE Cd_TipoRecebimento = 12");
    // The issuer's document is stored with its punctuation here, although the reply carried bare
    // digits.
    EXPECT_EQ(lerDoBanco(recebimento.arg(QStringLiteral("Cd_CgcCpf0"))).paraString(), QStringLiteral("111.444.777-35"));
    EXPECT_EQ(lerDoBanco(recebimento.arg(QStringLiteral("Cd_BancoRec"))).paraLong(), 1);
    EXPECT_EQ(lerDoBanco(recebimento.arg(QStringLiteral("Cd_AgenciaRec"))).paraLong(), 234);
    EXPECT_EQ(lerDoBanco(recebimento.arg(QStringLiteral("Cd_ContaRec"))).paraString(), QStringLiteral("0012345678"));
    EXPECT_EQ(lerDoBanco(recebimento.arg(QStringLiteral("Nm_IdDocumentoRec"))).paraString(), QStringLiteral("004567"));
    // The consultation is looked up by its account. The row did not exist before, so the payment
    // itself must have created it, already consulted and released.
    const QString consulta = QStringLiteral("SELECT %1 FROM ConsultaCheque WHERE Cd_Conta = '0012345678'");
    EXPECT_EQ(lerDoBanco(consulta.arg(QStringLiteral("Cd_Banco"))).paraLong(), 1);
    EXPECT_EQ(lerDoBanco(consulta.arg(QStringLiteral("Cd_Agencia"))).paraLong(), 234);
    EXPECT_EQ(lerDoBanco(consulta.arg(QStringLiteral("Nm_IdDocumento"))).paraString(), QStringLiteral("004567"));
    EXPECT_TRUE(lerDoBanco(consulta.arg(QStringLiteral("Fl_Consultado"))).paraBoolean());
    EXPECT_TRUE(lerDoBanco(consulta.arg(QStringLiteral("Fl_ReceberCheque"))).paraBoolean());
    // The authorisation code follows the text.
    const QString resultado = lerDoBanco(consulta.arg(QStringLiteral("Nm_ResConsulta0"))).paraString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^NADA CONSTA, RECEBIMENTO AUTORIZADO \\d+$")).match(resultado).hasMatch())
        << resultado.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Status, ChequeTecBanTest, ::testing::Values("0", "P1"),
                         [](const auto& info) { return std::string(info.param); });

// The reply's cheque date, a later one (20/03/2024), is not taken: the
// receipt and its consultation carry the date field's date, and that is
// today (05/03/2024) also where the type accepts later dates and so leaves
// the field empty.
struct DataDoCheque {
    // Pairs the type's flag for later dates with what the date field shows before the payment.
    const char* caso;
    bool dataFutura;
    const char* campo;  // the date field once the type is chosen
};

class DataDoChequeTecBanTest : public ChequeTecBanNaVenda, public ::testing::WithParamInterface<DataDoCheque> {};

TEST_P(DataDoChequeTecBanTest, RecebimentoEConsultaComADataDoCampo)
{
    const DataDoCheque& c = GetParam();
    tipoChequeTecBan(c.dataFutura);
    programarCheque(QStringLiteral("0"), QStringLiteral("20032024"));
    abrirVenda({100});
    controle<QPushButton>("cmdReceberVenda").click();
    escolher(QStringLiteral("CHEQUE TECBAN"));
    EXPECT_EQ(controle<MaskEdBox>("Dt_Recebimento").Text(), QString::fromUtf8(c.campo));
    ASSERT_TRUE(tela->ReceberVenda());
    // Makes sure that the reply really carried the later date; without it the two date checks
    // below would pass with nothing to ignore.
    EXPECT_TRUE(gerenciador.ultimaResposta(G::TecBan).contains(QStringLiteral("008-000 = 20032024")));
    const QDate hoje(2024, 3, 5);
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT Dt_Recebimento FROM Recebimento WHERE Cd_TipoRecebimento = 12"))
                  .paraData()
                  .date(),
              hoje);
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT Dt_Vencimento FROM ConsultaCheque WHERE Cd_Conta = '0012345678'"))
                  .paraData()
                  .date(),
              hoje);
}

INSTANTIATE_TEST_SUITE_P(Tipos, DataDoChequeTecBanTest,
                         ::testing::Values(DataDoCheque{"DataAtual", false, "05/03/24"},
                                           DataDoCheque{"DataFutura", true, "  /  /  "}),
                         [](const auto& info) { return std::string(info.param.caso); });

// A refused cheque leaves no receipt, no consultation, no transaction
// record and nothing on the printer.
TEST_F(ChequeTecBanNaVenda, ChequeTecBanRecusadoNaoDeixaNada)
{
    tipoChequeTecBan();
    // "P2" is a refusal, unlike the "P1" accepted above, so the prefix alone does not decide the
    // outcome.
    programarCheque(QStringLiteral("P2"));
    abrirVenda({100});
    controle<QPushButton>("cmdReceberVenda").click();
    escolher(QStringLiteral("CHEQUE TECBAN"));
    EXPECT_FALSE(tela->ReceberVenda());
    EXPECT_EQ(recebimentos(), 0);
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM ConsultaCheque")).paraLong(), 0);
    // A refused cheque leaves no TecBan row, just as a card refused by the same manager leaves
    // none.
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM TecBan")).paraLong(), 0);
    EXPECT_TRUE(ecf.estado().cupom.pagamentos.empty());
    EXPECT_FALSE(QFile::exists(resposta("Tef_disc")));
    EXPECT_EQ(tela->AndamentoCupom(), 1);
}

}  // namespace

namespace {

// Types offered in a sale only; a flag left empty is not set, and a card
// type only where the station has its manager.
TEST_F(PagamentoDaVendaTest, ListaSoTiposDaVendaComSeusGerenciadores)
{
    // Type 20 has no flag filled in, type 21 is a card of a manager that this station lacks, and
    // type 22 is a guaranteed cheque. Of the three only the cheque reaches the list.
    executarNoBanco({QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento) VALUES "
                                    "(20, 'SEM MARCAS')"),
                     QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento, Fl_DisNaVenda, "
                                    "Fl_eTefCRT) VALUES (21, 'CARTAO TEF', 1, 1)"),
                     QStringLiteral("INSERT INTO TipoRecebimento (Cd_TipoRecebimento, Nm_TipoRecebimento, Fl_DisNaVenda, "
                                    "Fl_eTecBanCHQ) VALUES (22, 'CHEQUE TECBAN', 1, 1)")});
    ASSERT_TRUE(abrirTela());
    const auto& lista = controle<ComboBox>("Cd_TipoRecebimento");
    QStringList nomes;
    for (int i = 0; i < lista.ListCount(); ++i)
        nomes << lista.List(i);
    // The whole list is compared in order, so an extra type fails as well as a missing one; the
    // names come sorted.
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("CARTA FRETE"), QStringLiteral("CHEQUE"),
                                  QStringLiteral("CHEQUE TECBAN"), QStringLiteral("DINHEIRO"),
                                  QStringLiteral("PROMISSORIA"), QStringLiteral("VALE")}));
}

}  // namespace

namespace {

// The item discount: up to 99, never negative, cleared for typing and
// never left without a number.
TEST_F(CamposDoPagamentoTest, DescontoDoItemEntreZeroENoventaENove)
{
    ASSERT_TRUE(abrirTela());
    mostrarTela();
    auto& desconto = controle<QLineEdit>("Tx_Desconto");
    // The field is shown explicitly, since a hidden widget would not take the focus that the rest
    // of the test relies on.
    desconto.show();
    desconto.setText(QStringLiteral("99"));
    EXPECT_EQ(desconto.text(), QStringLiteral("99"));
    caixas.esperar({QStringLiteral("Valor invalido para desconto, digite um valor entre 1 e 99."),
                    QStringLiteral("Valor invalido"), vbOKOnly, vbExclamation},
                   vbOK);
    // Half a point above the limit already counts as too much, and the refused text gives way to
    // "0" instead of returning to 99.
    desconto.setText(QStringLiteral("99,5"));
    EXPECT_EQ(desconto.text(), QStringLiteral("0"));

    // Entering the field wipes the "0", so the cashier does not have to delete it before typing.
    desconto.setFocus();
    EXPECT_EQ(desconto.text(), QString());
    caixas.esperar({QStringLiteral("Nao e permitido desconto negativo"), QStringLiteral("Operacao nao permitida"),
                    vbOKOnly, vbExclamation},
                   vbOK);
    QTest::keyClick(&desconto, Qt::Key_Minus);
    EXPECT_EQ(desconto.text(), QString());
    // Leaving the field empty puts the "0" back, so a calculation that reads the discount finds a
    // number there.
    controle<QWidget>("Tp_Venda").setFocus();
    EXPECT_EQ(desconto.text(), QStringLiteral("0"));
    EXPECT_EQ(caixas.pendentes(), 0u);
}

}  // namespace
