#include "PagamentoNoBanco.h"

#include "BOECF.h"
#include "Caminhos.h"
#include "Cp1252.h"
#include "DialetoSql.h"
#include "GerenciadorCartaoSimulado.h"
#include "VOECF.h"

#include <QFile>

namespace {

using Caixa = teste::CaixaMensagemRoteirizada::Caixa;

const Caixa NaoResponde{QStringLiteral("Impressora nao responde, tente novamente?"),
                        QStringLiteral("Impressora nao responde"), vbYesNo, vbQuestion, vbDefaultButton2};

Caixa CupomCancelado(int32_t numero)
{
    return {QStringLiteral("O cupom %1, que ficou aberto na impressora, tinha registros que não foram gravados no "
                           "banco de dados e foi cancelado. Refaça a venda.")
                .arg(numero),
            QStringLiteral("Cupom cancelado"), vbOKOnly, vbExclamation};
}

// The program ended in the middle of a settled sale of one item of 35,00
// and is started again on the same printer and database: the screen's load
// weighs the coupon the printer still holds against what the database
// stored of it.
class RetomadaDoCupomTest : public PagamentoNoBanco {
protected:
    // The sale of 35,00 on the printer and in the database, the printer's
    // row keeping the grand total as the item sale does.
    void venderTrintaECinco()
    {
        abrirVenda({35});
        guardarGrandeTotal();
        canceladosAntes = ecf.estado().cancelados;
    }
    void guardarGrandeTotal()
    {
        tela->ObBOECF().AtualizarValorGT(Currency::deUnidades(ecf.estado().gt * (Currency::Escala / 100)));
    }
    Currency grandeTotalDoRegistro()
    {
        VOECF registro;
        registro.Ds_GTotalCriptografado = lerDoBanco(QStringLiteral("SELECT Ds_GTotalCriptografado FROM ECF")).paraString();
        return registro.Vl_GTotal();
    }
    Variant doCupom(const QString& coluna)
    {
        return lerDoBanco(QStringLiteral("SELECT %1 FROM CupomFiscal WHERE No_CupomFiscal = %2").arg(coluna).arg(cupom));
    }
    int itensVivos()
    {
        return lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM ItemCupomFiscal WHERE No_CupomFiscal = %1 AND "
                                         "Ic_Excluido = 0")
                              .arg(cupom))
            .paraLong();
    }
    int trocos()
    {
        return lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM Recebimento R INNER JOIN RecebimentoCupom C ON "
                                         "C.No_Recebimento = R.No_Recebimento WHERE C.No_CupomFiscal = %1 AND "
                                         "R.Vl_Recebimento < 0")
                              .arg(cupom))
            .paraLong();
    }
    // The printer cancelled the coupon and the database removed it, the
    // printer's row on the printer's grand total, the screen free for a new sale.
    void esperarCancelado()
    {
        const EstadoECF e = ecf.estado();
        EXPECT_FALSE(e.cupomAberto());
        EXPECT_EQ(e.cancelados, canceladosAntes + 1);
        EXPECT_EQ(doCupom(QStringLiteral("Ic_Excluido")).paraLong(), -1);
        EXPECT_EQ(itensVivos(), 0);
        EXPECT_EQ(grandeTotalDoRegistro(), Currency::deUnidades(e.gt * (Currency::Escala / 100)));
        EXPECT_EQ(tela->AndamentoCupom(), 0);
        EXPECT_EQ(caixas.pendentes(), 0u);
    }
    // Taken up taking payments, the printer's payments already counted, the
    // item step closed.
    void esperarNoPagamento(const QString& pago)
    {
        EXPECT_EQ(tela->AndamentoCupom(), 2);
        EXPECT_FALSE(controle<QWidget>("PicturePassos(3)").isEnabled());
        EXPECT_TRUE(controle<QWidget>("PicturePassos(4)").isEnabled());
        EXPECT_EQ(controle<QLineEdit>("Vl_PagoCupom").text(), pago);
        EXPECT_TRUE(ecf.estado().cupomAberto());
        EXPECT_FALSE(doCupom(QStringLiteral("Ic_CupomConcluido")).paraBoolean());
        EXPECT_EQ(ecf.estado().cancelados, canceladosAntes);
    }
    void esperarConcluido()
    {
        EXPECT_FALSE(ecf.estado().cupomAberto());
        EXPECT_EQ(ecf.estado().cupom.faseAtual(), FaseCupomECF::Fechado);
        EXPECT_TRUE(concluido());
        EXPECT_EQ(somaDosRecebimentos(), Currency::deInteiro(35));
        EXPECT_EQ(doCupom(QStringLiteral("Vl_GTotal")).paraCurrency(), grandeTotalDoRegistro());
        EXPECT_EQ(tela->AndamentoCupom(), 0);
    }

    int canceladosAntes = 0;
};

// A coupon opened with nothing sold when the run ended: the driver cancels
// it on the printer to reset it at the load, and its row is closed as
// cancelled in the same step, the operation log telling it.
TEST_F(RetomadaDoCupomTest, CupomVazioCanceladoNoReinicioFechaSeuRegistro)
{
    abrirVenda({});
    canceladosAntes = ecf.estado().cancelados;
    ASSERT_TRUE(reiniciarPrograma());
    const EstadoECF e = ecf.estado();
    EXPECT_FALSE(e.cupomAberto());
    EXPECT_EQ(e.cancelados, canceladosAntes + 1);
    EXPECT_EQ(doCupom(QStringLiteral("Ic_Excluido")).paraLong(), -1);
    // On the printer's day, which the day's files select by.
    EXPECT_EQ(doCupom(QStringLiteral("Dt_Movimento")).paraData().date(), e.movimento);
    EXPECT_EQ(coupons(), 0);
    EXPECT_EQ(tela->AndamentoCupom(), 0);
    EXPECT_TRUE(logDe(QStringLiteral("ZAV_Operacao.log"))
                    .contains(QStringLiteral("Concluído cancelamento do último cupom fiscal somente BD - Cupom:%1 - "
                                             "Impressora:1")
                                  .arg(cupom)))
        << logDe(QStringLiteral("ZAV_Operacao.log")).toStdString();
    EXPECT_EQ(caixas.pendentes(), 0u);
}

// An item the printer registered while its row was rolled back: the coupon
// is cancelled at the load and the printer's row takes the grand total the
// item raised, which the identity check would refuse otherwise.
TEST_F(RetomadaDoCupomTest, ItemQueOBancoNaoGravouCancelaOCupom)
{
    venderTrintaECinco();
    tela->mObBOImpressora().VenderItemPP(1, Currency::deInteiro(1), Currency::deInteiro(10), QStringLiteral("DIESEL"),
                                         QStringLiteral("FF"));
    caixas.esperar(CupomCancelado(cupom), vbOK);
    ASSERT_TRUE(reiniciarPrograma());
    esperarCancelado();
    EXPECT_EQ(ecf.estado().gt, 4500);
}

// A payment line the printer took while its receipt was rolled back.
TEST_F(RetomadaDoCupomTest, PagamentoQueOBancoNaoGravouCancelaOCupom)
{
    venderTrintaECinco();
    ASSERT_TRUE(tela->IniciarFechamentoCupom());
    ASSERT_TRUE(tela->mObBOImpressora().LancarRecebimento(QStringLiteral("DINHEIRO"), Currency::deInteiro(50)));
    caixas.esperar(CupomCancelado(cupom), vbOK);
    ASSERT_TRUE(reiniciarPrograma());
    esperarCancelado();
}

// The printer struck the total and the run ended before the first payment
// line: the sale goes on in the payment step without striking it again.
TEST_F(RetomadaDoCupomTest, TotalFechadoNaImpressoraSegueNoPagamento)
{
    venderTrintaECinco();
    ASSERT_TRUE(tela->IniciarFechamentoCupom());
    ASSERT_TRUE(reiniciarPrograma());
    esperarNoPagamento(QStringLiteral("0,00"));
    ASSERT_TRUE(receber(QStringLiteral("DINHEIRO"), QStringLiteral("35,00")));
    esperarConcluido();
    EXPECT_EQ(ecf.funcoesChamadas().count(QStringLiteral("IniciaFechamentoCupom")), 1);
}

// Taken up with its total struck, a receipt whose line the printer refuses
// leaves the closing the printer already started: the same receipt then
// pays on it and concludes the sale.
TEST_F(RetomadaDoCupomTest, TotalFechadoRecebimentoRecusadoERepetidoConclui)
{
    venderTrintaECinco();
    ASSERT_TRUE(tela->IniciarFechamentoCupom());
    ASSERT_TRUE(reiniciarPrograma());
    ecf.injetarCodigo(QStringLiteral("EfetuaFormaPagamento"), 0);
    caixas.esperar({QStringLiteral("Problemas ao acessar a impressora de cupom fiscal. Erro na comunicacao"),
                    QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical},
                   vbOK);
    EXPECT_FALSE(receber(QStringLiteral("DINHEIRO"), QStringLiteral("35,00")));
    ecf.limparFalhas();
    ASSERT_TRUE(receber(QStringLiteral("DINHEIRO"), QStringLiteral("35,00")));
    esperarConcluido();
    EXPECT_EQ(ecf.funcoesChamadas().count(QStringLiteral("IniciaFechamentoCupom")), 1);
}

// A payment stored with its line: the rest is received after the restart
// and the sale concludes.
TEST_F(RetomadaDoCupomTest, PagamentoGravadoSegueNoPagamento)
{
    venderTrintaECinco();
    ASSERT_TRUE(receber(QStringLiteral("DINHEIRO"), QStringLiteral("20,00")));
    ASSERT_TRUE(reiniciarPrograma());
    esperarNoPagamento(QStringLiteral("20,00"));
    ASSERT_TRUE(receber(QStringLiteral("DINHEIRO"), QStringLiteral("15,00")));
    esperarConcluido();
}

// The conclusion stored the row as concluded, with the change, and the
// printer never finished the coupon. The cashier giving up on the printer
// leaves the row open, as the printer holds it; a run that ended between
// the two left it concluded, and the restart opens it again. The second
// conclusion finishes it without a second change.
TEST_F(RetomadaDoCupomTest, CupomConcluidoNoBancoEAbertoNaImpressoraVoltaAoPagamento)
{
    venderTrintaECinco();
    ecf.injetarCodigo(QStringLiteral("TerminaFechamentoCupom"), 0);
    caixas.esperar(NaoResponde, vbNo);
    ASSERT_TRUE(receber(QStringLiteral("DINHEIRO"), QStringLiteral("50,00")));
    ASSERT_TRUE(ecf.estado().cupomAberto());
    EXPECT_FALSE(concluido());
    EXPECT_EQ(trocos(), 1);
    executarNoBanco({QStringLiteral("UPDATE CupomFiscal SET Ic_CupomConcluido = 1, Cd_Cfop = '-' WHERE "
                                    "No_CupomFiscal = %1")
                         .arg(cupom)});
    ASSERT_TRUE(reiniciarPrograma());
    esperarNoPagamento(QStringLiteral("35,00"));
    controle<QPushButton>("cmdTerminarCupom").click();
    esperarConcluido();
    EXPECT_EQ(trocos(), 1);
    EXPECT_EQ(ecf.estado().cupom.troco(), 1500);
}

// The last item cancelled on the printer and in the database before the row
// took the new totals: the coupon is taken up with totals from its live items.
TEST_F(RetomadaDoCupomTest, UltimoItemCanceladoRetomaComOsItensVivos)
{
    abrirVenda({35, 10});
    guardarGrandeTotal();
    canceladosAntes = ecf.estado().cancelados;
    tela->mObBOImpressora().CancelarVendaItemAnterior();
    executarNoBanco({QStringLiteral("UPDATE ItemCupomFiscal SET Ic_Excluido = -1 WHERE No_Item = 2")});
    ASSERT_TRUE(reiniciarPrograma());
    EXPECT_EQ(tela->AndamentoCupom(), 1);
    EXPECT_TRUE(ecf.estado().cupomAberto());
    EXPECT_EQ(ecf.estado().cancelados, canceladosAntes);
    EXPECT_EQ(itensVivos(), 1);
    EXPECT_EQ(doCupom(QStringLiteral("Vl_TotalLiquido")).paraCurrency(), Currency::deInteiro(35));
    EXPECT_EQ(doCupom(QStringLiteral("Ic_Excluido")).paraLong(), 0);
}

// The run ended while the TEF manager held the request of the card that
// pays the rest: the card's receipt stored and linked, the printer's total
// struck, no card line on it, the manager's approval left in its folder.
// The load undoes the card before it weighs the coupon, the receipt goes
// with the undo, and the coupon is taken up on its payment step with what
// the printer took; the cash then pays the rest.
TEST_F(RetomadaDoCupomTest, CartaoPendenteDesfeitoAntesDeRetomarOCupom)
{
    GerenciadorCartaoSimulado gerenciador{driveC};
    relogio.aoCeder = [&] { gerenciador.atender(); };
    venderTrintaECinco();
    ASSERT_TRUE(receber(QStringLiteral("DINHEIRO"), QStringLiteral("10,00")));
    const int32_t cartao =
        lerDoBanco(QStringLiteral("SELECT MAX(No_Recebimento) FROM Recebimento")).paraLong() + 1;
    const QString dia = DialetoSql::date(doCupom(QStringLiteral("Dt_Emissao")).paraData());
    executarNoBanco({QStringLiteral("INSERT INTO Recebimento (Cd_PessoaUsuaria, No_Recebimento, Cd_TipoRecebimento, "
                                    "Vl_Recebimento, Tp_DocDebito, Dt_Recebimento, Dt_Lancamento) VALUES (1, %1, 5, "
                                    "25, 20, %2, %2)")
                         .arg(cartao)
                         .arg(dia),
                     QStringLiteral("INSERT INTO RecebimentoCupom (Cd_PessoaUsuaria, No_Impressora, No_CupomFiscal, "
                                    "Dt_Emissao, No_Recebimento) VALUES (1, 1, %1, %2, %3)")
                         .arg(cupom)
                         .arg(dia)
                         .arg(cartao)});
    const QString resposta = Caminhos::juntar(driveC, QStringLiteral("\\TEF_DIAL\\RESP\\IntPos.001"));
    QDir().mkpath(QFileInfo(resposta).path());
    QFile arquivo(resposta);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(Cp1252::codificar(GerenciadorCartaoSimulado::resposta(
        QStringLiteral("CRT"), QString::number(cartao), QStringLiteral("2500"), GerenciadorCartaoSimulado::Roteiro(),
        relogio.agora(), 1001)));
    arquivo.close();
    caixas.esperar({QStringLiteral("Cancelada a transacao:\r\nRede:REDECARD\r\nDocumento:1001\r\nValor:25,00\r\n"),
                    QStringLiteral("Mensagem ao Operador"), vbOKOnly, vbInformation},
                   vbOK);
    ASSERT_TRUE(reiniciarPrograma());
    const auto pedidos = gerenciador.solicitacoes(GerenciadorCartaoSimulado::Gerenciador::TEF);
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_TRUE(pedidos.front().startsWith(QStringLiteral("000-000 = NCN\r\n001-000 = %1\r\n").arg(cartao)))
        << pedidos.front().toStdString();
    EXPECT_FALSE(QFile::exists(resposta));
    EXPECT_EQ(lerDoBanco(QStringLiteral("SELECT COUNT(*) FROM Recebimento WHERE No_Recebimento = %1").arg(cartao))
                  .paraLong(),
              0);
    EXPECT_EQ(recebimentos(), 1);
    esperarNoPagamento(QStringLiteral("10,00"));
    ASSERT_TRUE(receber(QStringLiteral("DINHEIRO"), QStringLiteral("25,00")));
    esperarConcluido();
}

// A grand total apart by more than the open coupon holds is not this
// coupon's story: nothing is cancelled, and the identity check refuses the
// screen as before.
TEST_F(RetomadaDoCupomTest, GrandeTotalAlemDoCupomNaoCancelaNada)
{
    venderTrintaECinco();
    tela->ObBOECF().AtualizarValorGT(Currency::deInteiro(1000));
    caixas.esperar({QStringLiteral("O Valor do GT não confere, no ECF consta:35,00, no banco de dados consta:1.000,00. "
                                   "Clique em cancelar e solicite intervencao do suporte técnico."),
                    QStringLiteral("Vexo - ZAV"), vbOKOnly, vbCritical},
                   vbOK);
    EXPECT_FALSE(reiniciarPrograma());
    EXPECT_TRUE(ecf.estado().cupomAberto());
    EXPECT_EQ(ecf.estado().cancelados, canceladosAntes);
    EXPECT_EQ(doCupom(QStringLiteral("Ic_Excluido")).paraLong(), 0);
    EXPECT_EQ(grandeTotalDoRegistro(), Currency::deInteiro(1000));
}

}  // namespace
