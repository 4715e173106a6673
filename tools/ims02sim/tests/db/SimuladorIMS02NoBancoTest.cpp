/*
 * Runs the real driver against the simulated box through a pseudo-terminal and a test database.
 * Dispensings are placed in the box, the driver reads them over the port, and its signals are
 * collected and compared with the nozzle rows. The single test is one long conversation: the
 * pointer, the frame count and the signal counters carry over from step to step, so inserting a
 * driver call changes the numbers expected later.
 */
#include "../../../../business/tests/db/BancoDoNegocio.h"

#include "../../../../dataaccess/tests/db/LinhasDoPatio.h"
#include "BOAbastecimento.h"
#include "BOAutomacaoIMS02.h"
#include "BOEmpresaUsuaria.h"
#include "Data.h"
#include "ServidorPty.h"
#include "SimuladorIMS02.h"
#include "VariavelDeAmbiente.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

using Falha = CaixaSimulada::Falha;

// Waits, on the real clock, until the box has seen that many frames.
void aguardarQuadros(const SimuladorIMS02& caixa, int quadros)
{
    // Gives up after three seconds without failing; the expectation after the call then reports
    // the difference.
    QElapsedTimer relogio;
    relogio.start();
    while (caixa.diario().size() < quadros && relogio.elapsed() < 3000)
        QThread::msleep(10);
}

// The driver on the real serial adapter, the box behind a pseudo-terminal,
// on the machine's clock; company 1's nozzles of pumps 1 to 6 sell at 5.999.
class SimuladorIMS02NoBanco : public BancoDoNegocio {
protected:
    void SetUp() override
    {
        BancoDoNegocio::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the
        // statements below would still run.
        if (IsSkipped())
            return;
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        executar(QStringLiteral("INSERT INTO Produto (Cd_PessoaUsuaria, Cd_Produto, Nm_Produto, Vl_Preco) "
                                "VALUES (1, 10, 'GASOLINA', 5.999)"));
        for (int bomba = 1; bomba <= 6; ++bomba) {
            // Kept in a local because constData() points into it and must stay valid during the
            // call below.
            const QByteArray endereco = QByteArray::number(bomba).rightJustified(2, '0');
            patio::bomba([this](const QString& sql) { executar(sql); },
                         {.codigo = bomba, .endereco = endereco.constData(), .computador = "CAIXA1"});
        }
        // The last totalizer reading of 100 is the base for the closing reading that the test
        // expects.
        executar(QStringLiteral("UPDATE Bomba SET Cd_Produto = 10, Cd_AltPreco = 1, "
                                "No_TipoControleResponsabilidade = 2, No_UltEncerranteAutomacao = 100"));
    }

    // One status letter per pump, in the order 1 to 6, so a single comparison covers all the
    // nozzles.
    QString letras()
    {
        QString texto;
        for (int bomba = 1; bomba <= 6; ++bomba)
            texto += ler(QStringLiteral("SELECT De_Status AS v FROM Bomba WHERE De_EnderecoLogicoBico = '0%1'")
                             .arg(bomba))
                         .paraString();
        return texto;
    }

    SimuladorIMS02 caixa;
};

TEST_F(SimuladorIMS02NoBanco, DriverNoSimuladorPorUmPseudoTerminal)
{
    ServidorPty servidor(caixa);
    // The variable's number matches the port number given to the driver below, which leads it to
    // the pseudo-terminal instead of a real port.
    teste::VariavelDeAmbiente porta{"VEXO_COM6", servidor.dispositivo()};
    BOAutomacaoIMS02 driver;
    driver.setObBOSistema(&sistema);
    driver.setNo_ComPort(6);
    std::vector<VOAbastecimento> chegou;
    int vazio = 0;
    int mudou = 0;
    QObject::connect(&driver, &AutomacaoDeBombas::ChegouAbastecimento,
                     [&](BOAbastecimento& a) { chegou.push_back(a.ObVO()); });
    QObject::connect(&driver, &AutomacaoDeBombas::NaoTemAbastecimento, [&] { ++vazio; });
    QObject::connect(&driver, &AutomacaoDeBombas::MudouStatusBomba, [&] { ++mudou; });

    // Whole minutes and today's date, because a record carries only day, hour and minute; seconds
    // or another month could not come back equal.
    const QDateTime termino = Data::civil(QDate::currentDate(), QTime(13, 45));
    caixa.abastecer(5, 1234, termino);
    caixa.abastecer(3, 500, termino);
    caixa.injetar(Falha::Partida);  // gathered within the bounded wait
    driver.LerAbastecimento();
    ASSERT_EQ(chegou.size(), 1u);
    EXPECT_EQ(chegou[0].De_EnderecoLogicoBico, QStringLiteral("05"));
    EXPECT_DOUBLE_EQ(chegou[0].Qt_LitrosAutomacao, 12.34);
    // 12.34 litres at 5.999 make 74.02766, rounded to 74.03, which is 740300 in units of a
    // ten-thousandth.
    EXPECT_EQ(chegou[0].Vl_Total, Currency::deUnidades(740300));
    // The stored reading of 100 plus 12.34 litres.
    EXPECT_DOUBLE_EQ(chegou[0].No_EncerranteFechamento(), 112.34);
    EXPECT_EQ(chegou[0].Dt_Termino, termino);
    driver.IncrementarPonteiroAbastecimento();
    // The read and the increment are one frame each. The pointer is checked only after the box has
    // logged the second.
    aguardarQuadros(caixa, 2);
    EXPECT_EQ(caixa.ponteiro(), 1);

    // Silence and garbage end within the bounded reads and hand nothing over.
    for (const Falha falha : {Falha::Silencio, Falha::Lixo}) {
        caixa.injetar(falha);
        driver.LerAbastecimento();
    }
    EXPECT_EQ(chegou.size(), 1u);
    caixa.injetar(Falha::CheckErrado);
    driver.LerAbastecimento(1);
    ASSERT_EQ(chegou.size(), 2u);
    EXPECT_EQ(chegou[1].De_EnderecoLogicoBico, QString());  // refused: an empty dispensing
    // The injected fault spoiled one reply only, so the same request now brings record 1, from
    // pump 3.
    driver.LerAbastecimento(1);
    ASSERT_EQ(chegou.size(), 3u);
    EXPECT_EQ(chegou[2].De_EnderecoLogicoBico, QStringLiteral("03"));
    EXPECT_EQ(chegou[2].Fl_TipoPedidoFeitoAutomacao(), Fl_FoiPedidoPorNumero);
    driver.IncrementarPonteiroAbastecimento();
    // One frame for each driver call so far: three reads and an increment before the refused read,
    // then that read, its repetition and this increment.
    aguardarQuadros(caixa, 7);
    driver.LerAbastecimento();
    // The pointer is now past both records. A count of one also shows that silence, garbage and
    // the refused record were not taken for an empty box.
    EXPECT_EQ(vazio, 1);
    // Reading only signals the dispensings; no row is saved.
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM Abastecimento")).paraLong(), 0);

    for (const int bomba : {1, 2, 4, 6})
        caixa.setAbastecendo(bomba, true);
    driver.ConsultarStatusBombas();
    EXPECT_EQ(letras(), QStringLiteral("AALALA"));
    // One signal for the whole status query, not one for each pump that changed.
    EXPECT_EQ(mudou, 1);
    driver.AcertarRelogio();
    EXPECT_EQ(caixa.relogio().size(), 6);
    EXPECT_TRUE(driver.BloquearBico(QStringLiteral("05")));
    // The clock frame is still the last one logged, so blocking a nozzle reports success without
    // sending anything to the box.
    EXPECT_EQ(caixa.diario().last().left(3), QStringLiteral("(&H"));
}

}  // namespace
