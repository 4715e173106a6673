/*
 * Runs one sale of 100 across a stop and restart of the database server, on PostgreSQL only. The
 * coupon is opened while the server still answers, because opening it reads and writes the
 * database. Payment is then driven by key presses alone, each sent to the widget that has the
 * focus, so a wrong focus step fails the test.
 */
#include "PagamentoNoBanco.h"

#include "BancoDeTeste.h"
#include "CaixaQueAnota.h"
#include "ServidorDaEstacao.h"

#include <QElapsedTimer>

namespace {

// Bases are constructed in the order written, so ServidorDaEstacao exists before the sale fixture
// and is destroyed after it.
class ReceberSemServidorTest : protected teste::ServidorDaEstacao, public PagamentoNoBanco {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from here, so on SQLite the sale fixture's SetUp never runs.
        if (!teste::emPostgreSQL())
            GTEST_SKIP() << "an SQLite file has no server that could stop";
        ASSERT_TRUE(criado) << servidor.relato().toStdString();
        PagamentoNoBanco::SetUp();
    }

    // Alt+R typed where the focus is, as the cashier presses "&Receber";
    // the button clicks itself a moment later.
    void receberPeloTeclado()
    {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, Qt::Key_R, Qt::AltModifier);
        QElapsedTimer espera;
        espera.start();
        // Waits the full 500 ms even if the click comes sooner; without events being processed the
        // button's delayed click would never fire.
        while (espera.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
};

// "&Receber" with the database's server stopped: the cashier is told and
// the screen stays with its coupon; once the server is back the same sale
// is paid and concluded, once.
TEST_F(ReceberSemServidorTest, MensagemEAVendaSegueQuandoOServidorVolta)
{
    abrirVenda({100});
    mostrarTela();
    ASSERT_TRUE(servidor.parar()) << servidor.relato().toStdString();
    {
        teste::CaixaQueAnota anotadas;
        ASSERT_NO_FATAL_FAILURE(receberPeloTeclado());
        // Must stay an ASSERT: it guards the index 0 read below.
        ASSERT_EQ(anotadas.textos.size(), 1) << anotadas.textos.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(anotadas.textos[0].contains(QStringLiteral("Connection refused")))
            << anotadas.textos[0].toStdString();
    }
    EXPECT_TRUE(tela->isVisible());
    EXPECT_TRUE(tela->isEnabled());
    EXPECT_EQ(tela->AndamentoCupom(), 1);
    EXPECT_TRUE(ecf.estado().cupomAberto());
    EXPECT_TRUE(logDe(QStringLiteral("ZAV.log")).contains(QStringLiteral("cmdReceberVenda_Click")))
        << logDe(QStringLiteral("ZAV.log")).toStdString();

    ASSERT_TRUE(servidor.iniciar()) << servidor.relato().toStdString();
    ASSERT_NO_FATAL_FAILURE(receberPeloTeclado());
    ASSERT_TRUE(controle<QWidget>("Cd_TipoRecebimento").hasFocus());
    escolher(QStringLiteral("DINHEIRO"));
    sairDaLista();
    QWidget* valor = QApplication::focusWidget();
    ASSERT_EQ(valor, &controle<QWidget>("Vl_Recebimento"));
    QTest::keyClicks(valor, QStringLiteral("100"));
    QTest::keyClick(valor, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), &controle<QWidget>("cmdConcluir(4)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // One receipt row, a sum of 100 and one printed payment line together show that the failed
    // attempt left nothing behind.
    EXPECT_EQ(recebimentos(), 1);
    EXPECT_EQ(somaDosRecebimentos(), Currency::deInteiro(100));
    EXPECT_TRUE(concluido());
    EXPECT_FALSE(ecf.estado().cupomAberto());
    EXPECT_EQ(ecf.estado().cupom.pagamentos.size(), 1u);
    EXPECT_EQ(linhasDePagamento(), 1);
    EXPECT_EQ(tela->AndamentoCupom(), 0);
}

}  // namespace
