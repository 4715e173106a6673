/*
 * Checks the driver against the simulated box with the nozzle rows in a real database, following
 * records from the box to the driver's signals and pump letters to the Bomba table. A test first
 * links the two, either through an in-memory line or through a pseudo-terminal, and then stores
 * dispensings in the box. Reading leaves the box's pointer alone; the separate increment moves it
 * on. What the driver announces is gathered in chegou and vazio, which the assertions look at.
 */
#include "../../../../business/tests/db/BancoDoNegocio.h"

#include "../../../../business/tests/db/BicosCBC04DeTeste.h"
#include "BOAbastecimento.h"
#include "BOAutomacaoCBC04.h"
#include "BOEmpresaUsuaria.h"
#include "Data.h"
#include "LinhaRoteirizada.h"
#include "RelogioFalso.h"
#include "ServidorPty.h"
#include "SimuladorCBC04.h"
#include "VariavelDeAmbiente.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

using Falha = SimuladorCBC04::Falha;

// The simulated box and the nozzle rows of pump 0x05 and "04" of company 1;
// each test chooses the line between them.
class SimuladorNoBanco : public BancoDoNegocio {
protected:
    void preparar() override
    {
        sistema.ObBOEmpresaUsuaria().ObVO().setCd_PessoaUsuaria(1);
        teste::bicosCBC04([this](const QString& sql) { executar(sql); });
        // Released per shift: a record brings no block command, so the faults
        // a test injects meet the frames it means.
        executar(QStringLiteral("UPDATE Bomba SET No_TipoControleResponsabilidade = 1"));
    }

    // With no line given, the driver reaches the box through the COM port set on it, which is how
    // the pseudo-terminal test runs. A test must call this or ligarNaMemoria before it uses the
    // driver, which is null until then.
    void ligar(std::unique_ptr<LinhaSerial> linha = nullptr)
    {
        driver = std::make_unique<BOAutomacaoCBC04>(std::move(linha));
        driver->setObBOSistema(&sistema);
        // The values are copied as the signal arrives, so a test can still compare earlier
        // deliveries after later reads.
        QObject::connect(driver.get(), &AutomacaoDeBombas::ChegouAbastecimento,
                         [this](BOAbastecimento& a) { chegou.push_back(a.ObVO()); });
        QObject::connect(driver.get(), &AutomacaoDeBombas::NaoTemAbastecimento, [this] { ++vazio; });
    }
    void ligarNaMemoria()
    {
        auto l = std::make_unique<LinhaRoteirizada>();
        l->aoEscrever = [this](const QByteArray& bytes) { return caixa.receber(bytes); };
        ligar(std::move(l));
    }

    QString status(const char* endereco)
    {
        const Variant v = ler(QStringLiteral("SELECT De_Status AS v FROM Bomba WHERE De_EnderecoLogicoBico = '%1'")
                                  .arg(QLatin1String(endereco)));
        // A NULL status becomes "-", which no expected letter equals, so a row that was never
        // updated fails its comparison.
        return v.ehNull() ? QStringLiteral("-") : v.paraString();
    }

    // Built without a folder, so each test starts with no records, the pointer on 0 and the first
    // prices.
    SimuladorCBC04 caixa;
    std::unique_ptr<BOAutomacaoCBC04> driver;
    std::vector<VOAbastecimento> chegou;
    int vazio = 0;
};

// The pointer moves only when the driver asks; the box's answer to that is
// dropped by the next dispensing request.
TEST_F(SimuladorNoBanco, PonteiroSoAndaPeloIncremento)
{
    RelogioFalso relogio{Data::civil(QDate(2026, 12, 16), QTime(14, 0))};
    ligarNaMemoria();
    caixa.abastecer(QStringLiteral("05"), 417, Data::civil(QDate(2026, 12, 16), QTime(13, 45)));
    caixa.abastecer(QStringLiteral("45"), 100, Data::civil(QDate(2026, 12, 16), QTime(13, 50)));
    // Two reads with no increment between them bring record 0 twice.
    driver->LerAbastecimento();
    driver->LerAbastecimento();
    ASSERT_EQ(chegou.size(), 2u);
    EXPECT_EQ(chegou[1].No_Contador, 0);
    EXPECT_EQ(caixa.ponteiro(), 0);
    // 4.17 litres at 5.999 come to 25.01583, rounded to 25.02, or 250200 ten-thousandths. The
    // closing totaliser below is the starting 1000 litres plus 4.17.
    EXPECT_EQ(chegou[0].Vl_Total, Currency::deUnidades(250200));
    EXPECT_DOUBLE_EQ(chegou[0].Qt_LitrosAutomacao, 4.17);
    EXPECT_EQ(chegou[0].Vl_Preco, Currency::deUnidades(59990));
    EXPECT_EQ(chegou[0].Qt_TempoSegundos, 60);
    EXPECT_EQ(chegou[0].De_EnderecoLogicoBico, QStringLiteral("05"));
    EXPECT_EQ(chegou[0].Dt_Termino, Data::civil(QDate(2026, 12, 16), QTime(13, 45)));
    EXPECT_DOUBLE_EQ(chegou[0].No_EncerranteFechamento(), 1004.17);

    driver->IncrementarPonteiroAbastecimento();
    EXPECT_EQ(caixa.ponteiro(), 1);
    driver->LerAbastecimento();
    EXPECT_EQ(chegou.back().No_Contador, 1);
    EXPECT_EQ(chegou.back().De_EnderecoLogicoBico, QStringLiteral("45"));
    // This moves the pointer to 2, where no dispensing is stored, so the next read signals
    // emptiness instead of a record.
    driver->IncrementarPonteiroAbastecimento();
    driver->LerAbastecimento();
    EXPECT_EQ(vazio, 1);
    // Asking for a record by its number fetches it again without moving the pointer, which stays
    // on 2.
    driver->LerAbastecimento(1);
    EXPECT_EQ(chegou.back().No_Contador, 1);
    EXPECT_EQ(chegou.back().Fl_TipoPedidoFeitoAutomacao(), Fl_FoiPedidoPorNumero);
    EXPECT_EQ(caixa.ponteiro(), 2);
}

TEST_F(SimuladorNoBanco, RegistroPartidoOuAtrasadoEhLidoComCheckErradoEntregueVazio)
{
    RelogioFalso relogio{Data::civil(QDate(2026, 12, 16), QTime(14, 0))};
    ligarNaMemoria();
    caixa.abastecer(QStringLiteral("05"), 417, relogio.agora());
    // The faults queue up and are spent in this order, one for each of the five reads below.
    for (Falha falha : {Falha::Partida, Falha::Atraso, Falha::CheckErrado, Falha::Lixo, Falha::Silencio})
        caixa.injetar(falha);
    for (int i = 0; i < 5; ++i)
        driver->LerAbastecimento();
    // The split and late replies arrive whole and the wrong check arrives with an empty address;
    // garbage and silence announce no record.
    ASSERT_EQ(chegou.size(), 3u);
    EXPECT_EQ(chegou[0].De_EnderecoLogicoBico, QStringLiteral("05"));
    EXPECT_EQ(chegou[1].De_EnderecoLogicoBico, QStringLiteral("05"));
    EXPECT_EQ(chegou[2].De_EnderecoLogicoBico, QString());
    // Reading alone stores nothing: the table stays empty even after the good records.
    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) AS v FROM Abastecimento")).paraLong(), 0);
}

// Waits, on the real clock, until the box has seen that many frames.
void aguardarQuadros(const SimuladorCBC04& caixa, int quadros)
{
    QElapsedTimer relogio;
    relogio.start();
    // The count covers the box's whole journal, not just new frames. After 3 seconds the wait ends
    // anyway, and the caller's own assertion then shows what is missing.
    while (caixa.diario().size() < quadros && relogio.elapsed() < 3000)
        QThread::msleep(10);
}

// The driver on the real serial adapter, the box behind a pseudo-terminal,
// on the machine's clock.
TEST_F(SimuladorNoBanco, DriverNoSimuladorPorUmPseudoTerminal)
{
    ServidorPty servidor(caixa);
    // Points COM port 5 at the pseudo-terminal's device, so it has to be set before the driver
    // opens that port.
    teste::VariavelDeAmbiente porta{"VEXO_COM5", servidor.dispositivo()};
    ligar();
    driver->setNo_ComPort(5);

    // Read once: a run that crosses midnight keeps the day it stored.
    const QDateTime termino = Data::civil(QDate::currentDate(), QTime(13, 45));
    caixa.abastecer(QStringLiteral("05"), 417, termino);
    driver->LerAbastecimento();
    ASSERT_EQ(chegou.size(), 1u);
    EXPECT_EQ(chegou[0].Vl_Total, Currency::deUnidades(250200));
    EXPECT_DOUBLE_EQ(chegou[0].Qt_LitrosAutomacao, 4.17);
    EXPECT_EQ(chegou[0].De_EnderecoLogicoBico, QStringLiteral("05"));
    EXPECT_EQ(chegou[0].Dt_Termino, termino);
    EXPECT_EQ(chegou[0].Fl_TipoPedidoFeitoAutomacao(), Fl_FoiPedidoOProximo);
    EXPECT_EQ(caixa.ponteiro(), 0);
    driver->IncrementarPonteiroAbastecimento();
    // The increment returns without reading the answer, so its frame may still be on the way. The
    // two frames awaited are the earlier read and "(&I)".
    aguardarQuadros(caixa, 2);
    EXPECT_EQ(caixa.ponteiro(), 1);
    driver->LerAbastecimento();
    EXPECT_EQ(vazio, 1);  // the answer to "(&I)" was dropped first

    EXPECT_TRUE(driver->AutorizarBicoAbastecer(QStringLiteral("05")));
    EXPECT_TRUE(driver->AlterarPrecoBomba(QStringLiteral("05"), Currency::deUnidades(61990)));
    EXPECT_EQ(caixa.precoEmMilesimos(QStringLiteral("05")), 6199);
    caixa.injetar(Falha::Partida);
    EXPECT_TRUE(driver->AutorizarBicoAbastecerComValor(QStringLiteral("05"), Currency::deInteiro(20)));
    EXPECT_EQ(caixa.presetEmCentavos(QStringLiteral("05")), 2000);
    // Silence drops the answer, not the command: the driver reports false, yet the box has blocked
    // the nozzle. A false result therefore does not prove that nothing changed.
    caixa.injetar(Falha::Silencio);
    EXPECT_FALSE(driver->PararBico(QStringLiteral("05")));
    EXPECT_TRUE(caixa.bloqueados().contains(QStringLiteral("05")));

    // The letter belongs to pump code 0x05 as a whole, but just the "05" row takes "A"; the pump's
    // other three nozzles are expected to read "B".
    caixa.setLetra(0x05, QLatin1Char('A'));
    driver->ConsultarStatusBombas();
    EXPECT_EQ(status("04"), QStringLiteral("L"));
    EXPECT_EQ(status("05"), QStringLiteral("A"));
    for (const char* outro : {"45", "85", "C5"})
        EXPECT_EQ(status(outro), QStringLiteral("B")) << outro;
}

}  // namespace
