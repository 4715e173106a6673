/*
 * Drives the sale screen against a test database and a simulated fiscal printer, to check how a
 * settled sale concludes. A test opens the sale, sells item 1, records the payment by hand, queues
 * the message boxes it expects and then calls ConcluirVenda. That order matters, because a box has
 * to be queued before the call that shows it. The results are read back from the screen, the
 * database, the printer's state and the print queue. The coupon's stage runs through it all: 1
 * with the coupon open, 2 once paid, 0 when the screen is free again.
 */
#include "TelaDeVendaNoBanco.h"

#include "ComboBox.h"
#include "EstadoECF.h"
#include "FilaEmPdf.h"
#include "InstalacaoDaImpressao.h"
#include "NotaParaImprimir.h"

#include <QPushButton>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

// A settled sale without invoice: paid before it concludes, its change kept
// as a negative receipt of the coupon.
class VendaAcertadaTest : public TelaDeVendaNoBanco {
protected:
    // Returns void because the ASSERT macros leave by a plain return, which a function with a
    // value would not compile with.
    void abrirVendaAcertada(int reais)
    {
        ASSERT_TRUE(abrirTela());
        auto& condicoes = controle<ComboBox>("Tp_Venda");
        // The entry is looked up by its text as it stands, with no closing parenthesis.
        condicoes.setListIndex(condicoes.findText(QStringLiteral("ACERTADA(S/EMISSÃO N.F.")));
        controle<QPushButton>("cmdVenderItens").click();
        ASSERT_EQ(tela->AndamentoCupom(), 1);
        venderItem(1, reais);
    }
    // The sale with its invoice, of customer 5's vehicle ABC1234 at 123456 km.
    void abrirVendaComNota(int reais)
    {
        ASSERT_TRUE(abrirTela());
        auto& condicoes = controle<ComboBox>("Tp_Venda");
        condicoes.setListIndex(condicoes.findText(QStringLiteral("ACERTADA(C/EMISSÃO N.F.")));
        identificarCliente(5);
        // Plate and odometer go straight into the coupon's object, not through screen fields, and
        // before the click that opens the coupon.
        tela->mObBOCupomFiscal().ObVO().Cd_Veiculo = QStringLiteral("ABC1234");
        tela->mObBOCupomFiscal().ObVO().No_Km = 123456;
        controle<QPushButton>("cmdVenderItens").click();
        ASSERT_EQ(tela->AndamentoCupom(), 1);
        venderItem(1, reais);
    }
    // A cash payment as the payment step records it (receipt 900 + the coupon's number), on the printer and
    // in the coupon's receipts.
    void receberEmDinheiro(int reais)
    {
        const VOCupomFiscal& vo = tela->mObBOCupomFiscal().ObVO();
        // Tying the receipt to the coupon keeps the keys apart when one test makes two sales:
        // coupons 1 and 2 would give receipts 901 and 902.
        const int32_t recibo = 900 + vo.No_CupomFiscal;
        // The printer takes a payment only in a coupon whose closing has begun, so this comes
        // before LancarRecebimento.
        ASSERT_TRUE(tela->IniciarFechamentoCupom());
        ASSERT_TRUE(tela->mObBOImpressora().LancarRecebimento(QStringLiteral("Dinheiro"), Currency::deInteiro(reais)));
        // The arguments fill the placeholders by number, not by position: for 35 on coupon 1 the
        // values read 1, 901, 5, 35, 20 and the date. The receipt's row goes in before the row
        // that links it to the coupon.
        executarNoBanco({QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, "
                                        "Cd_TipoRecebimento, Vl_Recebimento, Tp_DocDebito, Dt_Recebimento) VALUES "
                                        "(1, %3, 5, %1, 20, %2)")
                             .arg(reais)
                             .arg(DialetoSql::date(Data::civil(QDate(2024, 3, 5))))
                             .arg(recibo),
                         QStringLiteral("INSERT INTO RecebimentoCupom (Cd_PessoaUsuaria, No_Impressora, "
                                        "No_CupomFiscal, Dt_Emissao, No_Recebimento) VALUES (1, %1, %2, %3, %4)")
                             .arg(vo.No_Impressora)
                             .arg(vo.No_CupomFiscal)
                             .arg(DialetoSql::dateTime(vo.Dt_Emissao()))
                             .arg(recibo)});
        // The screen's own payment step is not run, so the stage it would leave is set here.
        tela->setAndamentoCupom(2);
        // The amount paid is what the change comes from: 50 on a coupon of 35 makes Vl_TrocoCupom
        // read 15,00.
        controle<QLineEdit>("Vl_PagoCupom").setText(QString::number(reais));
    }
    // The coupon's negative receipt; a cash type keeps no document text.
    Variant troco(const QString& coluna)
    {
        // The sign tells the change from the payment, as both receipts belong to the same coupon
        // (50 and -15, say). The coupon is taken from numero, so the test must have set it.
        return lerDoBanco(QStringLiteral("SELECT R.%1 FROM Recebimento R INNER JOIN RecebimentoCupom C ON "
                                         "C.No_Recebimento = R.No_Recebimento WHERE C.No_CupomFiscal = %2 AND "
                                         "R.Vl_Recebimento < 0")
                              .arg(coluna)
                              .arg(numero));
    }

    // Read while the coupon is still open, because the queries run after ConcluirVenda, when the
    // screen has already left that coupon.
    int32_t numero = 0;
};

// Paper running out while the coupon closes: the sale concludes, then the
// roll is changed between two X readings, asked until the cashier says Yes.
TEST_F(VendaAcertadaTest, BobinaAcabandoTrocadaAposAVenda)
{
    abrirVendaAcertada(35);
    numero = tela->mObBOCupomFiscal().ObVO().No_CupomFiscal;
    receberEmDinheiro(35);
    // Set only now, so that opening, item and payment go through with paper and the closing is the
    // first step to meet the low roll.
    ecf.alterar([](EstadoECF& e) { e.falhas.papel = static_cast<int>(EstadoPapelECF::Pouco); });
    const Caixa troque{QStringLiteral("Troque a bobina e clique em 'Sim'."), QStringLiteral("Substituicao de bobina"),
                       vbYesNo, vbInformation, vbDefaultButton2};
    // Answers are used in the order queued: No has to bring the same box back, and Yes ends the
    // asking.
    caixas.esperar(troque, vbNo);
    caixas.esperar(troque, vbYes);
    ASSERT_TRUE(tela->ConcluirVenda());
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_FALSE(ecf.estado().cupomAberto());
    EXPECT_TRUE(lerDoBanco(QStringLiteral("SELECT Ic_CupomConcluido FROM CupomFiscal WHERE No_CupomFiscal = %1")
                               .arg(numero))
                    .paraBoolean());
    const QStringList funcoes = ecf.funcoesChamadas();
    // Counting starts at the closing command, so an X reading made earlier in the sale is left
    // out.
    EXPECT_EQ(funcoes.mid(funcoes.lastIndexOf(QStringLiteral("TerminaFechamentoCupom"))).count(QStringLiteral("LeituraX")),
              2);
    EXPECT_EQ(tela->AndamentoCupom(), 0);
}

// Receives 50 for a sale of 35. The change must be on the screen before the sale concludes, and
// afterwards be stored as -15 under the same receipt type, 5, as the payment.
TEST_F(VendaAcertadaTest, TrocoGuardadoAntesDeAImpressoraFecharOCupom)
{
    abrirVendaAcertada(35);
    numero = tela->mObBOCupomFiscal().ObVO().No_CupomFiscal;
    receberEmDinheiro(50);
    EXPECT_EQ(controle<QLineEdit>("Vl_TrocoCupom").text(), QStringLiteral("15,00"));
    ASSERT_TRUE(tela->ConcluirVenda());
    EXPECT_EQ(troco(QStringLiteral("Vl_Recebimento")).paraCurrency(), Currency::deInteiro(-15));
    EXPECT_EQ(troco(QStringLiteral("Cd_Caixa")).paraLong(), 7);
    EXPECT_EQ(troco(QStringLiteral("Cd_TipoRecebimento")).paraLong(), 5);
    EXPECT_FALSE(ecf.estado().cupomAberto());
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT Tp_ImpNf FROM CupomFiscal WHERE No_CupomFiscal = %1").arg(numero))
                  .paraLong(),
              1);
    EXPECT_EQ(tela->AndamentoCupom(), 0);
}

// A sale with its invoice: once concluded, the invoice paper is asked for
// and Yes prints the coupon's invoice, No prints nothing; either way the
// sale is concluded and the screen ready for the next.
TEST_F(VendaAcertadaTest, NotaDaVendaImpressaAoConcluir)
{
    const teste::FilaEmPdf fila;
    instalarImpressaoDosDocumentos();
    teste::NotaParaImprimir::gravar([this](const QString& sql) { executarNoBanco({sql}); }, sistema.ObVO());
    // The plate and the customer must match those abrirVendaComNota gives the coupon.
    executarNoBanco({QStringLiteral("INSERT INTO Veiculo (Cd_PessoaUsuaria, Cd_Veiculo, Cd_Cliente, No_SituacaoCredito, "
                                    "Fl_AbastecerSomento1VezDia, Nm_Marca) VALUES (1, 'ABC1234', 5, 2, 0, 'VOLVO')")});
    sistema.Salvar();
    // Started after the rows and the system's settings are stored, so that the module starts on
    // them.
    iniciarModulo();
    const Caixa papel{QStringLiteral("Confira o posicionamento da nota fiscal na impressora e escolha <Sim> para "
                                     "iniciar a impressao ou <Nao> para desistir da impressao."),
                      QStringLiteral("Verifica a nota fiscal na impressora"), vbYesNo, vbInformation};
    for (const RespostaMsgBox resposta : {vbNo, vbYes}) {
        SCOPED_TRACE(resposta == vbYes ? "Sim" : "Nao");
        // The queue lives through both rounds, so a round looks only at the jobs added after this
        // count.
        const qsizetype antes = fila.trabalhos().size();
        abrirVendaComNota(35);
        numero = tela->mObBOCupomFiscal().ObVO().No_CupomFiscal;
        receberEmDinheiro(35);
        caixas.esperar(papel, resposta);
        ASSERT_TRUE(tela->ConcluirVenda());
        EXPECT_EQ(caixas.pendentes(), 0u);
        EXPECT_TRUE(lerDoBanco(QStringLiteral("SELECT Ic_CupomConcluido FROM CupomFiscal WHERE No_CupomFiscal = %1")
                                   .arg(numero))
                        .paraBoolean());
        EXPECT_EQ(tela->AndamentoCupom(), 0);
        // The invoice gets its number with either answer; No only keeps it off the paper.
        const int32_t nota =
            lerDoBanco(QStringLiteral("SELECT No_NF FROM CupomFiscal WHERE No_CupomFiscal = %1").arg(numero)).paraLong();
        EXPECT_GT(nota, 0);
        const QStringList impressas = fila.textos().mid(antes);
        // Has to stop the test on a mismatch, since front() below needs a text in the list.
        ASSERT_EQ(impressas.size(), resposta == vbYes ? 1 : 0);
        if (resposta == vbYes) {
            // The second text joins the coupon's plate and its 123456 km, printed with a thousands
            // point.
            for (const char* texto : {"TRANSPORTES ALFA", "ABC1234 123.456"})
                EXPECT_TRUE(impressas.front().contains(QLatin1String(texto))) << impressas.front().toStdString();
        }
    }
}

// An invoice the printer refuses is shown and logged; the sale stays
// concluded and the screen goes on to the next one.
TEST_F(VendaAcertadaTest, NotaRecusadaNaoDesfazAVenda)
{
    const teste::FilaEmPdf fila;
    instalarImpressaoDosDocumentos();
    teste::NotaParaImprimir::gravar([this](const QString& sql) { executarNoBanco({sql}); }, sistema.ObVO());
    // Layout 0 is what makes the printing refuse this invoice type, and model 55 is the number the
    // refusal names.
    executarNoBanco({QStringLiteral("UPDATE TipoNF SET No_LayOutNF = 0, Cd_Modelo = 55 WHERE Cd_TipoNF = 71"),
                     QStringLiteral("INSERT INTO Veiculo (Cd_PessoaUsuaria, Cd_Veiculo, Cd_Cliente, No_SituacaoCredito, "
                                    "Fl_AbastecerSomento1VezDia, Nm_Marca) VALUES (1, 'ABC1234', 5, 2, 0, 'VOLVO')")});
    sistema.Salvar();
    iniciarModulo();
    abrirVendaComNota(35);
    numero = tela->mObBOCupomFiscal().ObVO().No_CupomFiscal;
    receberEmDinheiro(35);
    // The paper is asked for first; the refusal comes only after the Yes, so the two boxes are
    // queued in this order.
    caixas.esperar({QStringLiteral("Confira o posicionamento da nota fiscal na impressora e escolha <Sim> para "
                                   "iniciar a impressao ou <Nao> para desistir da impressao."),
                    QStringLiteral("Verifica a nota fiscal na impressora"), vbYesNo, vbInformation},
                   vbYes);
    // One text serves both checks: the box shown to the cashier and the entry in the log.
    const QString recusa = QStringLiteral("Não foi configurado o lay-out da nota fiscal modelo 55");
    caixas.esperar({recusa, QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical}, vbOK);
    // Still true with the invoice refused, because the sale's success does not depend on the
    // printing.
    ASSERT_TRUE(tela->ConcluirVenda());
    EXPECT_EQ(caixas.pendentes(), 0u);
    EXPECT_TRUE(fila.trabalhos().isEmpty());
    EXPECT_EQ(tela->AndamentoCupom(), 0);
    EXPECT_TRUE(lerDoBanco(QStringLiteral("SELECT Ic_CupomConcluido FROM CupomFiscal WHERE No_CupomFiscal = %1")
                               .arg(numero))
                    .paraBoolean());
    EXPECT_TRUE(logDe(QStringLiteral("ZAV.log")).contains(recusa));
}

// Skips receberEmDinheiro, so the conclusion must stop before the printer closes anything. The
// coupon stays open at stage 1, with receiving enabled and finishing disabled, and the cashier can
// still take the payment.
TEST_F(VendaAcertadaTest, SemRecebimentoNaoConclui)
{
    abrirVendaAcertada(35);
    caixas.esperar({QStringLiteral("Nao foi lancado recebimento."), QStringLiteral("Pagamento insuficiente"),
                    vbOKOnly, vbCritical},
                   vbOK);
    EXPECT_FALSE(tela->ConcluirVenda());
    EXPECT_TRUE(ecf.estado().cupomAberto());
    EXPECT_TRUE(controle<QWidget>("cmdReceberVenda").isEnabled());
    EXPECT_FALSE(controle<QWidget>("cmdTerminarCupom").isEnabled());
    EXPECT_EQ(tela->AndamentoCupom(), 1);
}

}  // namespace
